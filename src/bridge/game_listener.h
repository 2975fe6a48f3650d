// How the game tells the interface what happens, and asks it questions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Texture;
}

namespace bridge {

// One entry of the inventory. The newspaper pages share one: `count` are in hand, `maxItems` are still to be placed.
struct InvItemInfo {
  int itemId = 0;
  int count = 1;
  int maxItems = 1;

  bool operator==(const InvItemInfo&) const = default;
};

// One object of a hidden-object scene.
struct HogInfo {
  std::vector<std::string> specialTextKeys;  // a mystery object's names, the true one first
  std::string textKey;
  bool isSpecialItem = false;
  int index = -1;

  bool operator==(const HogInfo&) const = default;
};

enum class GameCursorMode { Unknown, Default, Hidden, AbovePointer };

class IGameListener {
 public:
  virtual ~IGameListener() = default;

  virtual void OnSwitchedToRegularLocation(int locationIndex) = 0;
  // The argument is the hidden-object scene's number.
  virtual void OnSwitchedToHiddenObjectLocation(int locationIndex) = 0;
  virtual void OnLocationInitialised() = 0;
  virtual void OnSceneBackgroundSet(const std::shared_ptr<engine::Texture>& tex) = 0;
  virtual void OnGameSceneLoadCompleted() = 0;
  virtual void OnSceneTransitionBegan() = 0;
  virtual void OnSceneTransitionEnded() = 0;
  virtual void OnBackHintActivated() = 0;
  virtual void OnSetHogItems(const std::vector<HogInfo>& hogInfos) = 0;
  // A hint that only shows the way is not `discharged`. The item is -1 when the step needs none.
  virtual void OnHintActivated(bool discharged, float targetX, float targetY, int itemId) = 0;
  virtual void OnMinigameSkipActivated() = 0;
  virtual void OnHintActivationFailed() = 0;
  virtual void OnMinigameActivated() = 0;
  virtual void OnMinigameDeactivated() = 0;
  virtual void OnMinigameSkipLevelChanged(float currentLevel) = 0;
  virtual void OnHintLevelChanged(float currentLevel) = 0;
  // The first listener to answer true decides.
  virtual bool GetInGameCursorPosition(engine::Vec3& pt, float maxW, float maxH) = 0;
  // The first listener to answer true takes over.
  virtual bool RequestPlayIngameVideo(std::string_view videoName) = 0;
  // The first answer other than Unknown decides.
  virtual GameCursorMode GetCursorMode() = 0;
  virtual void OnShowMessage(std::string_view textKey, float duration) = 0;
  virtual void OnShowDialog(std::string_view textKey, bool allowSkip) = 0;
  virtual void OnMessageCleared() = 0;
  virtual void OnCloseupActivated(int closeupIndex) = 0;
  virtual void OnHogItemFound(int index) = 0;
  virtual void OnHogItemHinted(int index) = 0;
  // Any listener may refuse.
  virtual bool IsHogItemFindable(int index) = 0;
  virtual void OnHogSceneCompleted(int receivedItemId) = 0;
  virtual void OnInventoryUpdated(const std::vector<InvItemInfo>& items) = 0;
  virtual void OnCurrentPlayerChanged() = 0;
  // Every listener is asked these two; one true is enough.
  virtual bool OnTutorialPrompted() = 0;
  virtual bool ShowTutorialMessage(int messageId) = 0;
  virtual void OnInventoryItemSelected(int itemId) = 0;
  virtual void OnInventoryItemDeselected() = 0;
  // The first listener to answer true decides.
  virtual bool OverrideCloseupY(int closeupId, float originalY, float& yOverride) = 0;
  virtual void OnNotifyMessage(std::string_view message) = 0;
  virtual void OnAchievementUnlocked(std::string_view name) = 0;
};

// A component that hears everything and decides nothing, so that a listener overrides only what concerns it.
class BaseGameListener : public engine::Component, public IGameListener {
 public:
  void OnSwitchedToRegularLocation(int) override {}
  void OnSwitchedToHiddenObjectLocation(int) override {}
  void OnLocationInitialised() override {}
  void OnSceneBackgroundSet(const std::shared_ptr<engine::Texture>&) override {}
  void OnGameSceneLoadCompleted() override {}
  void OnHintActivated(bool, float, float, int) override {}
  void OnMinigameSkipActivated() override {}
  void OnHintActivationFailed() override {}
  void OnHintLevelChanged(float) override {}
  void OnMinigameActivated() override {}
  void OnMinigameDeactivated() override {}
  void OnMinigameSkipLevelChanged(float) override {}
  void OnShowMessage(std::string_view, float) override {}
  void OnShowDialog(std::string_view, bool) override {}
  void OnMessageCleared() override {}
  void OnSetHogItems(const std::vector<HogInfo>&) override {}
  void OnHogItemFound(int) override {}
  void OnHogItemHinted(int) override {}
  void OnInventoryUpdated(const std::vector<InvItemInfo>&) override {}
  void OnInventoryItemSelected(int) override {}
  void OnInventoryItemDeselected() override {}
  void OnSceneTransitionBegan() override {}
  void OnBackHintActivated() override {}
  void OnSceneTransitionEnded() override {}
  void OnHogSceneCompleted(int) override {}
  void OnCurrentPlayerChanged() override {}
  void OnCloseupActivated(int) override {}
  void OnNotifyMessage(std::string_view) override {}
  bool IsHogItemFindable(int) override { return true; }
  bool OnTutorialPrompted() override { return false; }
  bool ShowTutorialMessage(int) override { return false; }
  GameCursorMode GetCursorMode() override { return GameCursorMode::Unknown; }
  bool GetInGameCursorPosition(engine::Vec3& pt, float, float) override {
    pt = engine::Vec3(0);
    return false;
  }
  bool RequestPlayIngameVideo(std::string_view) override { return false; }
  bool OverrideCloseupY(int, float originalY, float& yOverride) override {
    yOverride = originalY;
    return false;
  }
  void OnAchievementUnlocked(std::string_view) override {}
};

}  // namespace bridge
