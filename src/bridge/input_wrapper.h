// The game logic's only source of input. It turns a short press into a click that is reported on release, so that a
// pan, a pinch or a resting finger clicks nothing, and it keeps all keys but two from the game.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace bridge {

class InputWrapper {
 public:
  static constexpr int MOUSE_CLICK_TIMEOUT = 3;         // frames from a click's "down" to its "up"
  static constexpr float MOUSE_DOWN_MAX_TIME = 1;       // seconds
  static constexpr float MOUSE_DOWN_MAX_DISTANCE = 17;  // screen pixels

  // One step of the click filter; the game controller runs it once a frame.
  static void Update();

  // The left button answers for the filtered click unless the filter is bypassed.
  static bool GetMouseButton(int button, bool bypassWrapper = false);
  static bool GetMouseButtonDown(int button, bool bypassWrapper = false);
  static bool GetMouseButtonUp(int button);
  // The button is still held, but the press can no longer become a click.
  static bool IsMouseDownCancelled();
  // One finger is down, and came down alone.
  static bool IsSingleTouchDown();

  // Screen pixels, y up.
  static engine::Vec2 GetMousePosition();
  static engine::Vec2 GetMouseScrollDelta();

  static int GetTouchCount();
  static const std::vector<engine::Touch>& GetTouches();
  static engine::Vec2 mousePosition() { return GetMousePosition(); }
  static engine::Vec2 mouseScrollDelta() { return GetMouseScrollDelta(); }
  static int touchCount() { return GetTouchCount(); }
  static const std::vector<engine::Touch>& touches() { return GetTouches(); }
  // 0 when there is no such touch.
  static int GetTouchFingerId(int index);
  // Stands in for the real touches until it is given nothing.
  static void _InjectTouches(std::optional<std::vector<engine::Touch>> touches);

  static bool GetKeyDown(engine::Key key);
  static bool GetKey(engine::Key key);
  static bool GetKeyUp(engine::Key) { return false; }
  static bool IsAnyKeyDown() { return false; }
  static bool anyKeyDown() { return IsAnyKeyDown(); }

  static void OnNotifyMessage(std::string_view message);
};

}  // namespace bridge
