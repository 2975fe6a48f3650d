// Whether the player is using a mouse or fingers just now.
#include "bridge/input_mode_controller.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/service.h"

namespace bridge {
namespace {

using engine::Input;
using InputMode = InputModeController::InputMode;

// Holds the one current mode, which Init guesses from the presence of a mouse and Update then
// corrects. Update makes at most one change per call, and calls Init itself while the mode is
// still undefined. Fingers win over the mouse: touching blocks the way to Mouse and opens the way
// to Touch.
struct ModeState {
  InputMode currentInputMode = InputMode::Undefined;
};

InputMode& Mode() { return engine::Service<ModeState>().currentInputMode; }

// A mouse that is merely connected counts as used, so the mode returns to Mouse at the first
// update after the fingers have left.
bool MouseWasUsed() {
  return Input::MouseDelta() != engine::Vec2(0) || Input::MousePresent() || Input::ButtonDown(engine::kLeftButton) ||
         Input::ButtonDown(engine::kRightButton);
}

}  // namespace

void InputModeController::Init() { Mode() = IsMouseConnected() ? InputMode::Mouse : InputMode::Touch; }

void InputModeController::Update() {
  const bool touching = !Input::Touches().empty();
  if (Mode() == InputMode::Undefined) {
    Init();
  } else if (Mode() == InputMode::Touch && !touching && MouseWasUsed()) {
    engine::log::Info("Mouse movement detected, switching input mode to Mouse");
    Mode() = InputMode::Mouse;
  } else if (Mode() == InputMode::Mouse && (touching || !IsMouseConnected())) {
    // Losing the mouse leads here too, without any finger down.
    engine::log::Info("Touch detected, switching input mode to Touch");
    Mode() = InputMode::Touch;
  }
}

InputMode InputModeController::GetInputMode() { return Mode(); }

bool InputModeController::IsMouseConnected() { return Input::MousePresent(); }

}  // namespace bridge
