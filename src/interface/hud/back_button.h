// The button that closes a closeup or walks back, and the arrow that a hint shows on it.
#pragma once

#include <vector>

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

// It also serves the Escape key.
class BackButton final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnActivate();
  bool isEnabled() const;

  void OnSwitchedToRegularLocation(int locationIndex) override { UpdateVisibility(locationIndex); }
  void OnSwitchedToHiddenObjectLocation(int) override { UpdateVisibility(-1); }

 private:
  void OnEnable() override;
  void Update() override;

  void OnEscape();
  void YieldToOthers();
  // -1 stands for a hidden-object scene.
  void UpdateVisibility(int locationIndex);
  void enableButton();
  void disableButton();
  void enableButtonWithDelay();

  Handle<bridge::IGameAPI> game;
  bool allowEscapeKey = false;
  bool hideWhenDisabled = false;                         // rather than faded
  std::vector<Handle<Object>> mutuallyExclusiveObjects;  // while one of them shows, this button does not
  bool shouldShow = true;
};

class BackHintArrow final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnBackHintActivated() override { Show(true); }
  void OnSceneTransitionBegan() override { Show(false); }

 private:
  void OnCreate() override;
  void Show(bool shown);

  float mobilePivotY = 0;  // 0 keeps the pivot
};

}  // namespace interface
