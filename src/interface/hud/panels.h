// The panels that show remarks and dialogue, the folding bottom panel, and the button that explains a minigame.
#pragma once

#include <string>
#include <string_view>

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

// Shows a remark for its time. The animator on its object does the showing and hiding.
class MessagePanel final : public bridge::BaseGameListener {
 public:
  static constexpr std::string_view ANI_TIMER_PARAM = "DisplayTimer";

  void Bind(Binder& bind) override;

  void showPanel(float duration) { timer = duration; }
  void hidePanel() { timer = 0; }

  void OnShowMessage(std::string_view textKey, float duration) override;
  void OnSwitchedToRegularLocation(int) override { hidePanel(); }
  void OnSwitchedToHiddenObjectLocation(int) override { hidePanel(); }

 private:
  void OnCreate() override;
  void Update() override;

  Handle<engine::Label> textObject;
  Handle<engine::Animator> animator;
  float timer = 0;
};

// Shows a line of dialogue until the game clears it.
class DialoguePanel final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void showPanel();
  void hidePanel();
  void OnContinueDialogue() { hidePanel(); }

  void OnShowDialog(std::string_view textKey, bool allowSkip) override;
  void OnMessageCleared() override { hidePanel(); }
  void OnSwitchedToRegularLocation(int) override { hidePanel(); }
  void OnSwitchedToHiddenObjectLocation(int) override { hidePanel(); }

 private:
  void OnCreate() override { hidePanel(); }

  Handle<engine::Label> textObject;
  Handle<Object> panel;
  Handle<Object> skipButton;
};

// On a phone the bottom panel lies over the picture, and so is folded away unless it is needed. Elsewhere it stays.
class BottomUI final : public bridge::BaseGameListener {
 public:
  static constexpr std::string_view ANI_HIDE_IMMEDIATELY = "HideImmediately";
  static constexpr std::string_view ANI_VISIBLE = "visible";

  bool IsVisible() const;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  void OnShowDialog(std::string_view, bool) override { Show(); }
  void OnSwitchedToHiddenObjectLocation(int) override { Show(); }
  void OnSwitchedToRegularLocation(int) override { Hide(); }
  void OnInventoryItemSelected(int) override { Hide(); }
  void OnBackHintActivated() override { Hide(); }

 private:
  void Start() override;
  void SetVisible(bool visible);
};

class MinigameInfoButton final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnActivate();
  std::string GetTextKey() const;
  void Show(bool instant);
  void Hide(bool instant);
  bool IsVisible() const;
  bool IsMinigameActive() const { return minigameActive; }

  void OnMinigameActivated() override { minigameActive = true; }
  void OnMinigameDeactivated() override { minigameActive = false; }

 private:
  void OnCreate() override { Update(); }
  void Update() override;

  Handle<bridge::IGameAPI> game;
  engine::Template dialog_;
  Handle<Object> dialogParent;
  bool minigameActive = false;
};

}  // namespace interface
