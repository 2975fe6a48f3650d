// The screen's measurements, taken once a frame.
#include "engine/screen.h"

#include "engine/application.h"

namespace engine {
namespace {

Platform& ThePlatform() { return Application::Current().platform(); }

ScreenInfo& Info() { return Service<ScreenInfo>(); }

}  // namespace

int Screen::Width() { return Info().width; }
int Screen::Height() { return Info().height; }
Vec2 Screen::Size() { return {Info().width, Info().height}; }
float Screen::Dpi() { return Info().dpi; }
Rect Screen::SafeArea() { return Info().safeArea; }
bool Screen::IsFullscreen() { return Info().fullscreen; }

void Screen::SetFullscreen(bool fullscreen) {
  ThePlatform().SetFullscreen(fullscreen);
  Info().fullscreen = fullscreen;
}

void Screen::ShowCursor(bool visible) { ThePlatform().ShowCursor(visible); }

void Screen::SetCursor(const std::shared_ptr<Texture>& picture, Vec2 hotspot) {
  ThePlatform().SetCursor(picture, hotspot);
}

void Screen::Measure() {
  const ScreenInfo measured = ThePlatform().MeasureScreen();
  if (measured.width > 0 && measured.height > 0) Info() = measured;  // a minimised window may have no size
}

}  // namespace engine
