// A platform without a window.
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/drawing/soft_canvas.h"
#include "platform/sdl_pointer.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::filesystem::path contentFolder, std::filesystem::path dataFolder, Device device,
                                   std::uint64_t seed)
    : device(device),
      contentFolder_(std::move(contentFolder)),
      dataFolder_(std::move(dataFolder)),
      seed_(seed),
      canvas_(std::make_unique<SoftCanvas>()) {
  // An existing folder is fine; one that cannot be made throws out of the constructor.
  std::filesystem::create_directories(dataFolder_);
}

// Defined here because the header only declares `SoftCanvas`, and destroying the pointer needs the
// whole type.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PollEvents(std::vector<engine::PlatformEvent>& events) {
  // Adds to what the caller already has. Clearing the queue afterwards makes sure that each event
  // is delivered once.
  std::ranges::move(events_, std::back_inserter(events));
  events_.clear();
}

const Bitmap& HeadlessPlatform::Render(const engine::DrawList& list) {
  canvas_->Draw(list);
  return canvas_->picture();
}

void HeadlessPlatform::SavePicture(const engine::DrawList& list, const std::filesystem::path& file) {
  // A bare file name has no parent, and there is no folder to make for it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const SdlPtr<SDL_Surface> surface = OpaqueSurfaceOver(Render(list));
  constexpr int kQuality = 90;
  const bool jpeg = file.extension() == ".jpg";
  // A missing surface is caught first and ends in the same exception as a failed save.
  if (!surface ||
      (jpeg ? IMG_SaveJPG(surface.get(), file.c_str(), kQuality) : IMG_SavePNG(surface.get(), file.c_str())) != 0) {
    throw std::runtime_error(fmt::format("Cannot write the picture '{}': {}", file.string(), SDL_GetError()));
  }
}

bool HeadlessPlatform::OpenLink(const std::string& url) {
  // A refused link is not recorded.
  if (opensLinks) links.push_back(url);
  return opensLinks;
}

}  // namespace platform
