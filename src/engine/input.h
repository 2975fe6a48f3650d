// Mouse, touches and keys as they stand in this frame. Positions are screen pixels with y up.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct PlatformEvent;

// clang-format off
enum class Key {
  Escape, Return, Space, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Count
};
// clang-format on

inline constexpr int kLeftButton = 0;
inline constexpr int kRightButton = 1;
inline constexpr int kButtonCount = 3;

struct Touch {
  // A lifted finger is still listed, as Ended, for one frame.
  enum class Phase { Began, Moved, Stationary, Ended };

  int fingerId = 0;  // the smallest number that was free when the finger came down
  Vec2 position{0};
  Vec2 delta{0};
  Phase phase = Phase::Began;
};

// No click is lost: of the events that the platform reports, a frame takes no more than it can show, and the rest wait
// for the next. The first finger also drives the pointer and the left button.
class Input {
 public:
  static Vec2 PointerPosition();
  // How far a real mouse moved in this frame.
  static Vec2 MouseDelta();
  // In notches; y is positive away from the user.
  static Vec2 WheelDelta();
  static bool MousePresent();

  static bool ButtonHeld(int button);
  static bool ButtonDown(int button);
  static bool ButtonUp(int button);

  static const std::vector<Touch>& Touches();

  static bool KeyHeld(Key key);
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
  // Went down, or repeats because it is held.
  static bool KeyTyped(Key key);
  static bool AnyKeyDown();
  // What was typed in this frame, in UTF-8.
  static const std::string& TypedText();

 private:
  friend class Application;
  static void Queue(PlatformEvent event);
  // Answers whether a pointer moved or changed state.
  static bool Advance();
};

}  // namespace engine
