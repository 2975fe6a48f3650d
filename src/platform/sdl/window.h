// The game's window, drawn on by the GPU where there is one.
#pragma once

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/screen.h"
#include "platform/sdl_pointer.h"

namespace platform {

class GpuCanvas;
class SoftCanvas;

class Window {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  engine::ScreenInfo Measure() const;
  // The size in the units of mouse events, which on a dense display are larger than pixels.
  engine::Vec2 SizeInPoints() const;
  bool IsVisible() const;
  void SetFullscreen(bool fullscreen);

  // Does nothing when the window already shows that picture.
  void Present(const engine::DrawList& list);
  // The system has lost what the window showed.
  void Invalidate() { invalid_ = true; }

 private:
  bool StartGpu();
  bool StartSoftware();
  void PresentInSoftware(const engine::DrawList& list);
  float Dpi(float pixelsPerPoint) const;

  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<GpuCanvas> gpuCanvas_;
  std::unique_ptr<SoftCanvas> softCanvas_;
  engine::DrawList shown_;
  bool invalid_ = true;
};

}  // namespace platform
