// The controller's side of the boundary with the interface: the requests that wait, and the events and questions
// that go out to the listeners.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "bridge/game_listener.h"
#include "engine/texture.h"
#include "game/progress.h"

namespace game {

class GameController;

// Each stays set until a state that can serve it runs; only a minigame skip is dropped at the end of the frame.
struct Requests {
  bool apiRequestHint = false;
  bool apiRequestSkipMinigame = false;
  bool apiRequestBackButton = false;
  bool apiRequestCloseCloseup = false;
  bool apiRequestSkipHog = false;
  int apiTutorialPromptResponse = -1;  // 1 yes, 0 no, -1 not answered yet
};

class Notifier {
 public:
  explicit Notifier(GameController& gc) : gc_(gc) {}

  // Turns what changed since the last frame into events.
  void Poll();
  void _TryNotifyInventoryChange();

  void _OnLocationInitialised() const;
  void _OnSwitchToRegularLocation(int location) const;
  void _OnSwitchToHiddenObjectLocation(int scene) const;
  void _OnSceneBackgroundSet(const engine::TexturePtr& texture) const;
  void _OnCloseupActivated(int closeup) const;
  float _GetCloseupY(int closeupId) const;

  void _OnShowMessage(int msgIndex, float duration) const;
  void _OnShowDialogMessage(int dlgIndex) const;
  void _OnClearMessage() const;
  bool _OnTutorialPrompted();
  // The message that was sent last counts as accepted without asking again.
  bool _ShowTutorialMessage(int messageId);

  // These two answer a hint request, and do nothing without one.
  void _OnHintRequestSucceded(bool discharged, int itemId) const;
  void _OnHintRequestFailed() const;
  void _OnBackHintActivated() const;
  void _OnHintLevelChanged(float level) const;
  void _OnSkipLevelChanged(float level) const;
  void _OnMinigameSkipped(int mgId) const;

  void _OnSetHogItems(const std::vector<bridge::HogInfo>& objects) const;
  void _OnHogItemFound(int index) const;
  void _OnHogItemHinted(int index) const;
  void _OnHogSceneCompleted(int item) const;
  bool _IsHogItemFindable(int index) const;
  bool _IsHogItemListed(int index) const;

  bridge::GameCursorMode _GetCursorMode() const;
  // A name that starts with "_" is a step towards an achievement.
  void _UnlockAchievement(std::string_view name) const;
  // Saves the game first. When a listener takes the video over, the controller is destroyed.
  bool _RequestPlayIngameVideo(std::string_view videoName) const;

  std::vector<int> listedHogItems;  // empty: every object counts as listed

 private:
  void _TryNotifyInventoryItemSelection();
  void _TryNotifySceneTransitions();
  void UpdateSkipBtnVisibility();
  void _OnMinigameAcivated() const;

  GameController& gc_;
  int _lastShownTutorialMessage = -1;
  int _prevObjInHand = -1;
  bool _prevBlackObjActive = false;
  bool _prevSkipVisible = false;
  std::array<int, NUMINVITEMS> _lastInvState{};
};

}  // namespace game
