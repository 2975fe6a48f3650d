// Whether the player is using a mouse or fingers just now.
#pragma once

namespace bridge {

class InputModeController {
 public:
  enum class InputMode { Undefined, Mouse, Touch, Gamepad };

  static void Init();
  // Follows the device that was used last.
  static void Update();

  static InputMode GetInputMode();
  static bool IsMouse() { return GetInputMode() == InputMode::Mouse; }
  static bool IsTouch() { return GetInputMode() == InputMode::Touch; }
  static bool IsMouseConnected();
  static bool ShouldShowCursor() { return true; }
};

}  // namespace bridge
