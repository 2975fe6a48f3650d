// The click filter and the key filter.
#include "bridge/input_wrapper.h"

#include <glm/geometric.hpp>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "bridge/input_mode_controller.h"
#include "engine/clock.h"
#include "engine/service.h"

namespace bridge {
namespace {

using engine::Input;
using engine::kLeftButton;

// Marks a press as begun before any time has passed.
constexpr float kJustPressed = 0.0001F;

// Turns raw presses into clicks, one Step per update. A press that ends before it is spoilt sets
// mouseClickedTimeout, which counts down to 0 and then rests at -1. The getters of InputWrapper
// read that countdown: its first value is the button going down, 0 is the button going up, and
// everything from 0 upwards is the button held.
struct ClickFilter {
  // While set, these replace the device's touches, even when the list is empty.
  std::optional<std::vector<engine::Touch>> injectedTouches;
  bool mouseDown = false;    // the press may still become a click
  float mouseDownTimer = 0;  // stays above 0 while a cancelled press is held
  engine::Vec2 mouseDownPosition{0};
  int mouseClickedTimeout = -1;
  bool singleTouchDown = false;
  bool touchDragMode = false;
  int prevTouchCount = 0;

  // A press starts only when the count goes from 0 to 1. After two fingers, lifting one starts
  // nothing until the other has left as well. Outside touch mode the count is taken as 0, which
  // clears both flags.
  void UpdateTouch() {
    const int count = InputModeController::IsTouch() ? InputWrapper::GetTouchCount() : 0;
    if (count == 1 && prevTouchCount == 0) singleTouchDown = true;
    if (count != 1) singleTouchDown = touchDragMode = false;
    prevTouchCount = count;
  }

  bool PressIsSpoilt() const {
    return mouseDownTimer > InputWrapper::MOUSE_DOWN_MAX_TIME ||
           glm::distance(Input::PointerPosition(), mouseDownPosition) > InputWrapper::MOUSE_DOWN_MAX_DISTANCE ||
           InputWrapper::GetTouchCount() >= 2;
  }

  void Step() {
    UpdateTouch();
    const bool held = InputModeController::IsTouch() ? singleTouchDown : Input::ButtonHeld(kLeftButton);
    // The timer runs only for a live press. Once the press is cancelled it stands still above 0,
    // which keeps the same hold from starting a new press, and letting go clears it.
    if (mouseDown) {
      mouseDownTimer += engine::Clock::Delta();
    } else if (!held) {
      mouseDownTimer = 0;
    }
    // Counts down before a new click is set below, so that the click is seen at its full value for
    // one step.
    if (mouseClickedTimeout >= 0) --mouseClickedTimeout;

    if (held && !mouseDown && mouseDownTimer == 0) {
      mouseDown = true;
      mouseDownTimer = kJustPressed;
      mouseDownPosition = Input::PointerPosition();
    } else if (held && mouseDown && !touchDragMode && PressIsSpoilt()) {
      // Not reached in drag mode, where a finger may travel far and long and its release still
      // clicks.
      mouseDown = false;
    } else if (!held && mouseDown) {
      mouseDown = false;
      mouseDownTimer = 0;  // or a press in the very next frame would pass for a cancelled one
      // A second finger ends a touch press here, since it clears singleTouchDown. The countdown
      // then starts at its end, 0, and is over after one step.
      mouseClickedTimeout = InputWrapper::GetTouchCount() >= 2 ? 0 : InputWrapper::MOUSE_CLICK_TIMEOUT;
    }
  }
};

ClickFilter& Filter() { return engine::Service<ClickFilter>(); }

bool IsCheatKey(engine::Key key) { return key == engine::Key::F12 && Global::isCheatModeEnabled(); }

}  // namespace

void InputWrapper::Update() { Filter().Step(); }

bool InputWrapper::GetMouseButton(int button, bool bypassWrapper) {
  return button == kLeftButton && !bypassWrapper ? Filter().mouseClickedTimeout >= 0 : Input::ButtonHeld(button);
}

bool InputWrapper::GetMouseButtonDown(int button, bool bypassWrapper) {
  return button == kLeftButton && !bypassWrapper ? Filter().mouseClickedTimeout == MOUSE_CLICK_TIMEOUT
                                                 : Input::ButtonDown(button);
}

bool InputWrapper::GetMouseButtonUp(int button) {
  return button == kLeftButton ? Filter().mouseClickedTimeout == 0 : Input::ButtonUp(button);
}

bool InputWrapper::IsMouseDownCancelled() {
  // The raw button is still down, but the filter has given up the press and its timer stands above
  // 0.
  return Input::ButtonHeld(kLeftButton) && !Filter().mouseDown && Filter().mouseDownTimer > 0;
}

bool InputWrapper::IsSingleTouchDown() { return Filter().singleTouchDown; }

engine::Vec2 InputWrapper::GetMousePosition() { return Input::PointerPosition(); }

engine::Vec2 InputWrapper::GetMouseScrollDelta() {
  return InputModeController::IsMouse() ? Input::WheelDelta() : engine::Vec2(0);
}

int InputWrapper::GetTouchCount() { return static_cast<int>(GetTouches().size()); }

const std::vector<engine::Touch>& InputWrapper::GetTouches() {
  const auto& injected = Filter().injectedTouches;
  return injected ? *injected : Input::Touches();
}

int InputWrapper::GetTouchFingerId(int index) {
  // Looks only at the device's own touches, not at injected ones; an index out of range gives 0.
  return index >= 0 && index < std::ssize(Input::Touches()) ? Input::Touches()[index].fingerId : 0;
}

void InputWrapper::_InjectTouches(std::optional<std::vector<engine::Touch>> touches) {
  Filter().injectedTouches = std::move(touches);
}

// Every key but the cheat key reads as not pressed, and that one too while cheat mode is off.
bool InputWrapper::GetKeyDown(engine::Key key) { return IsCheatKey(key) && Input::KeyDown(key); }

bool InputWrapper::GetKey(engine::Key key) {
  return (key == engine::Key::Space || IsCheatKey(key)) && Input::KeyHeld(key);
}

void InputWrapper::OnNotifyMessage(std::string_view message) {
  // The hold that starts a drag may already have been cancelled, so the press is revived for its
  // release to count as a click. UpdateTouch ends the mode as soon as there is not exactly one
  // finger.
  if (message == NOTIFY_TOUCH_ITEM_DRAG_MODE) Filter().touchDragMode = Filter().mouseDown = true;
}

}  // namespace bridge
