// The platform of a real window.
#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/drawing/bitmap.h"
#include "platform/sdl/events.h"
#include "platform/sdl/links.h"
#include "platform/sdl/speaker.h"

namespace platform {
namespace {

// Runs the engine on SDL: it paces the frames, turns queued events into the engine's, and owns the
// window, cursor, speaker and log. SDL is started by the first member and shut down by its
// destructor, after the other members are gone. Each round of PollEvents marks the window as
// invalid where needed, translates the event by the window's current size, and then decides
// whether mouse or finger is in charge. MousePresent answers from that state.
constexpr std::chrono::microseconds kFrame(16'667);
// Ten frames a second are enough while nobody can see the window.
constexpr std::chrono::microseconds kHiddenFrame(100'000);

// Takes ownership of a string that SDL allocated and frees it on the way out, even when building
// the path throws. Null means that SDL failed.
std::filesystem::path TakeFolder(char* path, std::string_view purpose) {
  if (!path) throw std::runtime_error(fmt::format("Cannot find the folder of {}: {}", purpose, SDL_GetError()));
  const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
  // For "/opt/game/" the parent is "/opt/game", so only the slash goes.
  return std::filesystem::path(path).parent_path();  // SDL ends it with a slash
}

}  // namespace

// The hints come before SDL_Init so that they already hold when the video driver starts.
SdlPlatform::Library::Library(const std::string& applicationName) {
  SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // the engine lets a finger drive the pointer itself
  // A mouse press that also arrived as a finger would be counted in fingersDown_, and PollEvents
  // would then drop the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // which leaves SDL_QUIT to signals
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  // Finding no display, SDL falls back on a window that nobody can see.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A constructor that throws gets no destructor call, so SDL is shut down by hand here.
    SDL_Quit();
    throw std::runtime_error("Cannot open a window: there is no display");
  }
  // SDL may switch text input on along with the video; it stays off until SetTextInput asks for
  // it.
  SDL_StopTextInput();
}

SdlPlatform::Library::~Library() { SDL_Quit(); }

// Members are built in the order of the header: SDL before the window that needs it, and the data
// folder before the log inside it. If a later one throws, those already built are undone, SDL
// last.
SdlPlatform::SdlPlatform(const Options& options)
    : library_(options.title),
      contentFolder_(TakeFolder(SDL_GetBasePath(), "the program") / "content"),
      dataFolder_(TakeFolder(SDL_GetPrefPath(nullptr, options.dataFolderName.c_str()), "saved games")),
      logFile_(dataFolder_ / (options.dataFolderName + ".log")),
      window_(options.title) {}

SdlPlatform::~SdlPlatform() = default;

float SdlPlatform::NextFrame() {
  std::this_thread::sleep_until(frameDue_);
  const Time now = Time::clock::now();
  // Waking late does not put the next frames off, but a frame that was missed is not made up for.
  const auto frame = window_.IsVisible() ? kFrame : kHiddenFrame;
  // With a frame due at 100 ms, waking at 103 makes the next due at 116.667, so the rhythm holds.
  // Waking at 130 is more than a frame late, and the count restarts from there, at 146.667.
  frameDue_ = (now - frameDue_ < frame ? frameDue_ : now) + frame;
  return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

void SdlPlatform::PollEvents(std::vector<engine::PlatformEvent>& events) {
  using Kind = engine::PlatformEvent::Kind;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) window_.Invalidate();
    auto translated = Translate(event, window_.SizeInPoints(), window_.Measure().safeArea.size());
    if (!translated) continue;
    if (translated->kind == Kind::TouchDown) {
      mouseInUse_ = false;
      ++fingersDown_;
    } else if (translated->kind == Kind::TouchUp) {
      // A finger may lift without its landing having been counted, and a negative count would hide
      // the next one that lands.
      fingersDown_ = std::max(fingersDown_ - 1, 0);
    } else if (translated->kind == Kind::MouseMove || translated->kind == Kind::MouseButton) {
      if (fingersDown_ > 0) continue;  // some desktops drag the mouse along with a finger
      mouseInUse_ = true;
    }
    events.push_back(std::move(*translated));
  }
}

std::uint64_t SdlPlatform::RandomSeed() { return std::random_device()(); }

void SdlPlatform::ShowCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::SetCursor(const std::shared_ptr<engine::Texture>& picture, engine::Vec2 hotspot) {
  SdlPtr<SDL_Cursor> cursor;
  if (picture) {
    Bitmap bitmap = MakeBitmap(*picture, picture->density() / 2);
    // The surface borrows the bitmap's pixels, so the bitmap is declared first and outlives it.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
    cursor.reset(SDL_CreateColorCursor(surface.get(), static_cast<int>(hotspot.x), static_cast<int>(hotspot.y)));
  }
  // The new cursor is in use before the assignment below frees the old one. No picture, or a
  // cursor that SDL could not make, gives the default.
  SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
  cursor_ = std::move(cursor);
}

void SdlPlatform::SetTextInput(bool on) {
  if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  (on ? SDL_StartTextInput : SDL_StopTextInput)();
}

// Opening the device can take a while, so it waits for the first sound.
engine::AudioDevice* SdlPlatform::Audio() {
  // The speaker is kept even when it found no device, so later calls answer null without trying
  // again.
  if (!speaker_) speaker_ = std::make_unique<Speaker>();
  return speaker_->device();
}

bool SdlPlatform::OpenLink(const std::string& url) { return OpenWithDesktop(url); }

void SdlPlatform::Log(engine::log::Level level, std::string_view line) {
  // Indexed by the level's number, so the labels must stay in the order of Level.
  constexpr std::string_view kLabels[] = {"", "warning: ", "error: "};
  const std::string text = fmt::format("{}{}\n", kLabels[static_cast<int>(level)], line);
  std::fputs(text.c_str(), stderr);
  logFile_ << text << std::flush;
}

}  // namespace platform
