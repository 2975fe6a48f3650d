// The game's window.
#include "platform/sdl/window.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/drawing/gpu_canvas.h"
#include "platform/drawing/soft_canvas.h"

namespace platform {
namespace {

// Opens the window and shows draw lists in it through one of two canvases. The constructor settles
// which: a renderer with a GpuCanvas, or a SoftCanvas whose changed boxes are copied to the
// window's surface. Present goes by whether gpuCanvas_ is set, and it skips a list equal to shown_
// unless Invalidate was called since the last one.
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 480;

// Without a graphics device, OpenGL is emulated, at several times the memory and start-up time of our own canvas.
// SDL's own switch, SDL_RENDER_DRIVER, has the last word.
bool PrefersGpu() {
  // A hint naming any driver but "software" asks for the GPU; the device files count only when
  // there is no hint.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
  std::error_code ignored;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// Touchpads are indirect devices and do not count.
bool HasTouchScreen() {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

}  // namespace

Window::Window(const std::string& title) {
  const engine::ScreenInfo first;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.width,
                                 first.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  // Where the GPU is preferred, the software canvas is the fallback; elsewhere it comes first, and
  // the GPU is the last resort. The window stays hidden until one of them works.
  if (!window_ || !((PrefersGpu() && StartGpu()) || StartSoftware() || StartGpu())) {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  SDL_ShowWindow(window_.get());
}

Window::~Window() = default;

bool Window::StartGpu() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // An unsuitable renderer has to go at once, because SDL does not allow a window surface beside a
  // renderer and StartSoftware may be next.
  if (renderer_ && !GpuCanvas::Suits(renderer_.get())) renderer_.reset();
  if (renderer_) gpuCanvas_ = std::make_unique<GpuCanvas>(renderer_.get());
  return renderer_ != nullptr;
}

bool Window::StartSoftware() {
  // Set before the surface is first asked for, so that SDL does not put a renderer of its own
  // beneath it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_GetWindowSurface(window_.get())) softCanvas_ = std::make_unique<SoftCanvas>();
  return softCanvas_ != nullptr;
}

engine::Vec2 Window::SizeInPoints() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Never 0, since Measure and Translate divide by it.
  return {std::max(width, 1), std::max(height, 1)};
}

// A window is as roomy to a mouse whatever the monitor's density; only fingers care about real inches.
float Window::Dpi(float pixelsPerPoint) const {
  float real = 0;
  if (HasTouchScreen()) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &real, nullptr, nullptr);
  // Without a touch screen `real` stays 0 and the default density is used. A window 800 points and
  // 1600 pixels wide doubles it.
  return (real > 0 ? real : engine::ScreenInfo{}.dpi) * pixelsPerPoint;
}

engine::ScreenInfo Window::Measure() const {
  const engine::Vec2 points = SizeInPoints();
  engine::ScreenInfo screen{static_cast<int>(points.x), static_cast<int>(points.y)};
  // Without a renderer, a point counts as a pixel.
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &screen.width, &screen.height);
  screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  screen.dpi = Dpi(screen.safeArea.width / points.x);
  screen.fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  return screen;
}

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Present(const engine::DrawList& list) {
  if (!invalid_ && list == shown_) return;
  shown_ = list;
  if (gpuCanvas_) {
    gpuCanvas_->Draw(list);
    SDL_RenderPresent(renderer_.get());
  } else {
    PresentInSoftware(list);
  }
  // Cleared last, because PresentInSoftware still reads it.
  invalid_ = false;
}

void Window::PresentInSoftware(const engine::DrawList& list) {
  std::vector<PixelBox> boxes = softCanvas_->Draw(list);
  const Bitmap& picture = softCanvas_->picture();
  // The boxes cover only what changed since the last drawing, which is too little once the window
  // has lost its contents.
  if (invalid_) boxes = {{0, 0, picture.width, picture.height}};
  // Fetched each time, as a resize makes the former surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface || boxes.empty()) return;
  const SdlPtr<SDL_Surface> source = OpaqueSurfaceOver(picture);
  std::vector<SDL_Rect> copied;
  for (const PixelBox& box : boxes) {
    const SDL_Rect changed{box.left, box.top, box.right - box.left, box.bottom - box.top};
    // SDL writes the clipped rectangle back into `copied`: on a surface 640 wide, a box from 600
    // to 700 ends up 40 wide. The update below thus stays inside the window.
    SDL_BlitSurface(source.get(), &changed, surface, &copied.emplace_back(changed));
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size()));
}

}  // namespace platform
