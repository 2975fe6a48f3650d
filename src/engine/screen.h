// The screen as it stands in this frame, in pixels, with the origin at the bottom left.
#pragma once

#include <memory>

#include "engine/geometry.h"

namespace engine {

class Texture;

struct ScreenInfo {
  int width = 1024;
  int height = 768;
  float dpi = 96;
  Rect safeArea{0, 0, 1024, 768};
  bool fullscreen = false;

  bool operator==(const ScreenInfo&) const = default;
};

class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static float Dpi();
  static Rect SafeArea();
  static bool IsFullscreen();
  static void SetFullscreen(bool fullscreen);

  static void ShowCursor(bool visible);
  // None brings the system's arrow back. The hotspot counts from the picture's upper-left corner.
  static void SetCursor(const std::shared_ptr<Texture>& picture, Vec2 hotspot = {0, 0});

 private:
  friend class Application;
  static void Measure();
};

}  // namespace engine
