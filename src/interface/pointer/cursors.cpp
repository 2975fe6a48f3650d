// How the cursor is shown.
#include "interface/pointer/cursors.h"

#include <utility>

#include <glm/geometric.hpp>

#include "bridge/input_wrapper.h"
#include "bridge/listeners.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/screen.h"
#include "interface/design_space.h"
#include "interface/pointer/zoom_controller.h"

namespace interface {
namespace {

using bridge::InputModeController;
using bridge::InputWrapper;

// Of the screen's diagonal.
constexpr float kLingerDistance = 0.02F;

// Refreshes the input mode and answers whether it differs from the one remembered.
bool InputModeChanged(InputModeController::InputMode& remembered) {
  // Must come before the comparison, which would otherwise see the mode of an earlier refresh.
  // Each caller keeps its own remembered mode, so one caller noticing a change does not hide it
  // from another.
  InputModeController::Update();
  return std::exchange(remembered, InputModeController::GetInputMode()) != InputModeController::GetInputMode();
}

}  // namespace

void GameCursorController::Bind(Binder& bind) { bind.Field("zoomController", zoomController); }

void GameCursorController::Update() {
  // A touch begun before the input mode changed must not carry its state into the new mode.
  if (InputModeChanged(prevInputMode)) prevTouchDown = touchDownMode = false;
  if (!InputModeController::IsTouch()) return;

  const bool down =
      InputWrapper::IsSingleTouchDown() && !zoomController->IsPanningActive() && InputWrapper::GetTouchCount() < 2;
  // True on both press and release. Either one drops the cursor and restarts the measurement of
  // distance and time from the present position.
  if (down != std::exchange(prevTouchDown, down)) {
    touchDownMode = false;
    touchMousedownPosition = InputWrapper::GetMousePosition();
    touchMousedownTimer = 0;
  }
  // Once the finger has lingered or moved, the mode holds until the press ends, even if the finger
  // returns to its start.
  if (!down || touchDownMode) return;

  touchMousedownTimer += engine::Clock::Delta();
  const float moved = glm::distance(InputWrapper::GetMousePosition(), touchMousedownPosition);
  // On a screen of 1920 by 1080 the diagonal is about 2203, so moving more than about 44 pixels is
  // enough, as is half a second without moving.
  touchDownMode =
      moved > kLingerDistance * glm::length(engine::Screen::Size()) || touchMousedownTimer >= TOUCH_ABOVEPOINTER_TIMER;
}

bridge::GameCursorMode GameCursorController::GetCursorMode() {
  // Refreshes the mode here as well, so that the answer does not depend on this object's Update
  // having run first in the frame.
  InputModeController::Update();
  if (InputModeController::IsMouse()) return bridge::GameCursorMode::Default;
  return touchDownMode ? bridge::GameCursorMode::AbovePointer : bridge::GameCursorMode::Hidden;
}

void CursorSetter::Bind(Binder& bind) { bind.Field("cursor", cursor); }

void CursorSetter::Update() {
  // The platform's cursor is touched only when the mode changes, not in each frame.
  if (!InputModeChanged(prevInputMode)) return;
  if (InputModeController::IsMouse()) engine::Screen::SetCursor(cursor);
  engine::Screen::ShowCursor(InputModeController::IsMouse());
}

void DebugCursorPositionObject::Update() {
  Vec3 point{0};
  const auto locate = [&](bridge::IGameListener& listener) {
    return listener.GetInGameCursorPosition(point, kDesignSize.x, kDesignSize.y);
  };
  // Without an answer the marker stays where it was.
  if (bridge::AskListeners(locate)) object().SetLocalPosition(point);
}

}  // namespace interface
