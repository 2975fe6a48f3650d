// How the cursor is shown: the game's own, the platform's, and a marker for debugging.
#pragma once

#include "bridge/game_listener.h"
#include "bridge/input_mode_controller.h"
#include "engine/texture.h"
#include "interface/fwd.h"

namespace interface {

class ZoomController;

// A tap shows no cursor; a finger that lingers or moves gets one above it.
class GameCursorController final : public bridge::BaseGameListener {
 public:
  static constexpr float TOUCH_ABOVEPOINTER_TIMER = 0.5F;

  void Bind(Binder& bind) override;
  bridge::GameCursorMode GetCursorMode() override;

 private:
  void Update() override;

  Handle<ZoomController> zoomController;
  bridge::InputModeController::InputMode prevInputMode{};
  bool prevTouchDown = false;
  bool touchDownMode = false;
  Vec2 touchMousedownPosition{0};
  float touchMousedownTimer = 0;
};

// For scenes without the game's cursor: shows the platform's, with a picture, while a mouse is in use.
class CursorSetter final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override { Update(); }
  void Update() override;

  engine::TexturePtr cursor;
  bridge::InputModeController::InputMode prevInputMode{};
};

// Moves its object to where the game believes the pointer is.
class DebugCursorPositionObject final : public engine::Component {
 private:
  void Update() override;
};

}  // namespace interface
