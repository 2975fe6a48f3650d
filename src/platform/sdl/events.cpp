// SDL's events in the engine's terms.
#include "platform/sdl/events.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::Key;
using engine::PlatformEvent;
using engine::Vec2;
using Kind = PlatformEvent::Kind;

// A run of SDL's key codes that stands for a run of the engine's keys.
struct KeyRun {
  SDL_Keycode code;
  Key key;
  int count = 1;
};

// Both sides of a run must be numbered without gaps and in the same order: SDL's codes run on from
// a to z, 0 to 9 and F1 to F12, so Key has to do the same from A, Digit0 and F1. Several codes may
// share a Key, which is why the engine cannot tell a left Shift from a right one.
constexpr KeyRun kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},   {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_SPACE, Key::Space},    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},   {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},     {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},        {SDLK_RALT, Key::Alt},       {SDLK_F1, Key::F1, 12},
    {SDLK_a, Key::A, 26},         {SDLK_0, Key::Digit0, 10},
};

// Takes the first run that holds the code. A held key repeats as SDL_KEYDOWN, so it gives further
// events with `on` set.
std::optional<PlatformEvent> KeyEvent(const SDL_KeyboardEvent& event) {
  for (const KeyRun& run : kKeys) {
    // For SDLK_c the run from SDLK_a gives 2, which is within its 26, and the answer is the Key
    // two after Key::A. A run of one accepts offset 0 alone.
    const int offset = event.keysym.sym - run.code;
    if (offset < 0 || offset >= run.count) continue;
    const auto key = static_cast<Key>(static_cast<int>(run.key) + offset);
    return PlatformEvent{.kind = Kind::KeyChange, .on = event.type == SDL_KEYDOWN, .key = key};
  }
  return std::nullopt;
}

std::optional<PlatformEvent> ButtonEvent(const SDL_MouseButtonEvent& event, Vec2 position) {
  // The place in this list is the engine's button id: left 0, right 1, middle 2. SDL's own order
  // has the middle button before the right one.
  constexpr Uint8 kButtons[engine::kButtonCount] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  for (int id = 0; id < engine::kButtonCount; ++id) {
    if (event.button == kButtons[id])
      return PlatformEvent{Kind::MouseButton, position, id, event.type == SDL_MOUSEBUTTONDOWN};
  }
  return std::nullopt;
}

std::optional<PlatformEvent> FingerEvent(const SDL_TouchFingerEvent& event, Vec2 pixels) {
  // A touchpad's fingers are not on the picture; it moves the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return std::nullopt;
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                    : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                 : Kind::TouchMove;
  // SDL gives fingers as fractions from the top left, while the engine counts pixels from the
  // bottom. Taking 1 from the size keeps the far edge on the last pixel: in 1920 by 1080, x = 1
  // becomes 1919 and y = 0 becomes 1079.
  return PlatformEvent{kind, Vec2(event.x, 1 - event.y) * (pixels - 1.F), event.fingerId};
}

std::optional<PlatformEvent> WindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return PlatformEvent{.kind = Kind::Focus, .on = event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
    // SDL also reports a restore when a maximized window shrinks back, so the end of a pause can
    // come without its beginning.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return PlatformEvent{.kind = Kind::Pause, .on = event.event == SDL_WINDOWEVENT_MINIMIZED};
    // Closing the window is a request, kept apart from the Terminate that SDL_QUIT becomes.
    case SDL_WINDOWEVENT_CLOSE:
      return PlatformEvent{.kind = Kind::QuitRequest};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<PlatformEvent> Translate(const SDL_Event& event, Vec2 points, Vec2 pixels) {
  // Turns points from the top into pixels from the bottom. With 800 by 600 points on 1600 by 1200
  // pixels, (10, 20) is first (20, 40), then (20, 1159). Neither side of `points` may be 0.
  const auto onScreen = [&](int x, int y) {
    const Vec2 fromTop = Vec2(x, y) * (pixels / points);
    return Vec2(fromTop.x, pixels.y - 1 - fromTop.y);
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PlatformEvent{Kind::MouseMove, onScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ButtonEvent(event.button, onScreen(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
      return PlatformEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FingerEvent(event.tfinger, pixels);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyEvent(event.key);
    case SDL_TEXTINPUT:
      return PlatformEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return PlatformEvent{.kind = Kind::Pause, .on = event.type == SDL_APP_WILLENTERBACKGROUND};
    case SDL_QUIT:
      return PlatformEvent{.kind = Kind::Terminate};
    default:
      return std::nullopt;
  }
}

}  // namespace platform
