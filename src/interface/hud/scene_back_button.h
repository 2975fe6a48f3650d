// The strip along the picture's lower edge that lights up under the pointer and walks back.
#pragma once

#include "bridge/game_listener.h"
#include "engine/event.h"
#include "engine/ui/event_system.h"
#include "interface/fwd.h"

namespace interface {

class BottomUI;

class SceneBackButton final : public bridge::BaseGameListener, public engine::PointerHandler {
 public:
  static constexpr int CURSOR_BACK = 9;

  void Bind(Binder& bind) override;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent&) override { mouseOverBackButton = false; }
  void OnPointerClick(const engine::PointerEvent& event) override;

  void OnSwitchedToRegularLocation(int locationIndex) override;
  void OnSwitchedToHiddenObjectLocation(int) override { UpdateVisibility(-1); }
  void OnGameSceneLoadCompleted() override { prevAspect = 0; }

 private:
  void OnCreate() override;
  void Update() override;

  // How much of its width the location takes off each end of the strip. Answers whether it has a say.
  static bool GetVariableParams(float& left, float& right);
  void LayOut();
  void Light(bool hot);
  void UpdateTouchDragActivate();
  void UpdateVisibility(int locationIndex);
  bool IsBehindPanel() const;

  Handle<bridge::IGameAPI> game;
  Handle<BottomUI> bottomUI;
  engine::Color hoverColor, pressedColor;
  engine::Event<> clickEvent;

  Handle<engine::Image> image_;
  float prevAspect = 0;
  bool allowed = true;
  bool mouseOverBackButton = false;
  bool ownsCursor_ = false;
  int prevTouchCount = 0;
  float prevPointerY = 0;
  engine::Color startColor, targetColor{0, 0, 0, 0};
  float lerpT = -1;  // -1 between fades
};

}  // namespace interface
