// The engine's one door to the outside world: time, input, the screen, sound, folders and links.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/screen.h"

namespace engine {

class AudioDevice;
class DrawList;

struct PlatformEvent {
  enum class Kind {
    MouseMove,    // position
    MouseButton,  // position, id, on
    Wheel,        // position holds the notches
    TouchDown,    // position, id (any number that tells the fingers apart)
    TouchMove,
    TouchUp,
    KeyChange,  // key, on; a repeat is another `on`
    Text,       // text
    Focus,      // on
    Pause,      // on
    QuitRequest,
    Terminate,  // the system ends the program, whatever the quit hook would say
  };

  Kind kind = Kind::MouseMove;
  Vec2 position{0};  // screen pixels, y up
  std::int64_t id = 0;
  bool on = false;
  Key key = Key::Escape;
  std::string text;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Waits until the next frame is due and answers the seconds since the last one.
  virtual float NextFrame() = 0;
  // Appends what happened since the last call.
  virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
  virtual std::uint64_t RandomSeed() = 0;

  virtual ScreenInfo MeasureScreen() = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  // Whether this frame is to be drawn and presented.
  virtual bool WantsFrame() = 0;
  virtual void Present(const DrawList& list) = 0;
  virtual int ShaderLevel() = 0;

  virtual bool MousePresent() = 0;
  virtual void ShowCursor(bool visible) = 0;
  virtual void SetCursor(const std::shared_ptr<Texture>& picture, Vec2 hotspot) = 0;
  // On while a text field has the focus.
  virtual void SetTextInput(bool on) = 0;

  // None when there is nothing to play sound on.
  virtual AudioDevice* Audio() = 0;

  virtual std::filesystem::path ContentFolder() = 0;
  // Where saves and settings lie. It exists.
  virtual std::filesystem::path DataFolder() = 0;
  virtual bool OpenLink(const std::string& url) = 0;
  virtual void Log(log::Level level, std::string_view line) = 0;
};

}  // namespace engine
