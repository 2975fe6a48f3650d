// How the interface drives and queries the game. The game controller is the one implementation.
#pragma once

#include <string_view>
#include <vector>

namespace bridge {

// Sent through NotifyListeners when a finger starts to drag an inventory item.
inline constexpr std::string_view NOTIFY_TOUCH_ITEM_DRAG_MODE = "TouchItemDragActivated";

class IGameAPI {
 public:
  virtual ~IGameAPI() = default;

  // The Try operations and SkipHOGScene only leave a request, which waits for a state of the game that can serve it.
  virtual void TryActivateHint() = 0;
  virtual void TryActivateSkipMinigame() = 0;
  virtual void TryActivateBackButton() = 0;
  virtual void TryCloseCloseup() = 0;
  virtual bool IsCloseupActive() const = 0;
  // From 0 to 1.
  virtual float GetHintLevel() const = 0;
  virtual bool IsHogSceneActive() const = 0;
  // False outside a hidden-object scene.
  virtual bool SkipHOGScene() = 0;
  virtual int GetCurrentLocationIndex() const = 0;
  // -1 unless a hint points to another location.
  virtual int GetHintLocationIndex() const = 0;
  // Only these objects can be found and hinted at; an empty list allows all.
  virtual void SetListedHogItems(const std::vector<int>& lst) = 0;

  virtual bool SelectInventoryItem(int itemId) = 0;
  virtual bool HasInventoryItem(int itemId) const = 0;
  virtual void AddInventoryItem(int itemId) = 0;
  virtual bool RemoveInventoryItem(int itemId) = 0;
  virtual bool UnselectInventoryItem() = 0;
  virtual bool IsInventoryItemSelected() const = 0;
  // Hides the held item's title; the item stays held.
  virtual void UnselectItem() = 0;

  virtual int GetCurrentChapter() const = 0;
  // Open to the player and visited before.
  virtual bool IsLocationAccessible(int locationIndex) const = 0;
  virtual bool IsLocationVisited(int locationIndex) const = 0;
  virtual bool IsBackButtonAvailable(int locationIndex) const = 0;
  virtual bool IsNavigationMapAvailable(int locationIndex) const = 0;
  // False when the present moment cannot be saved.
  virtual bool SaveGame() = 0;
  virtual bool IsSecondSMSShown() const = 0;
  // Holds until the next call; -1 gives the cursor back to the game.
  virtual void OverrideCursorForNextFrame(int cursorIndex) = 0;
  virtual void SwitchToScene(int locationIndex) = 0;
  virtual void RespondToTutorialPrompt(bool enableTutorial) = 0;
  virtual bool IsGameStateNormal() const = 0;
  virtual bool IsActionCursorActive() const = 0;
  // Reaches every listener, and then InputWrapper.
  virtual void NotifyListeners(std::string_view message) = 0;
};

}  // namespace bridge
