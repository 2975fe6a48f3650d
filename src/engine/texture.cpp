// Pictures, and their pixels on demand.
#include "engine/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/picture_file.h"
#include "engine/resources.h"

namespace engine {
namespace {

// Builds pictures around a promise of pixels: pixels_ stays empty until Pixels() sizes it and runs
// source_, so an empty vector means "not made yet". The constructor keeps both sides at least 1,
// so a made picture is never empty. SetSource goes back to the promise, Edit ends it by dropping
// the source and the file, and both raise the revision.
std::uint64_t NewId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), id_(NewId()) {}

TexturePtr Texture::FromFile(const std::filesystem::path& path) try {
  auto file = std::make_shared<const PictureFile>(path);
  auto texture = std::make_shared<Texture>(path.stem(), file->width(), file->height());
  // The lambda shares ownership of the file, so decoding works however late it is asked for. After
  // one failure, broken stops repeated CopyTo calls from decoding and logging again.
  texture->SetSource([file, broken = false](std::span<Pixel> pixels) mutable {
    try {
      if (!broken) file->Decode(pixels);
    } catch (const std::runtime_error& error) {
      log::Write(log::Level::Error, error.what());
      broken = true;
    }
  });
  // Must follow SetSource, which clears file_.
  texture->file_ = std::move(file);
  return texture;
} catch (const std::runtime_error& error) {
  log::Write(log::Level::Error, error.what());
  return nullptr;
}

TexturePtr Texture::Decode(std::string name, std::string_view bytes) { return DecodePicture(std::move(name), bytes); }

int Texture::density() const { return name_.ends_with(".hd") ? 2 : 1; }

std::span<const Pixel> Texture::Pixels() {
  if (pixels_.empty()) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    if (source_) source_(pixels_);
  }
  return pixels_;
}

// With neither pixels nor source this copies nothing, which leaves the caller's memory
// transparent.
void Texture::CopyTo(std::span<Pixel> pixels) {
  if (pixels_.empty() && source_) {
    source_(pixels);
  } else {
    std::ranges::copy(pixels_, pixels.begin());
  }
}

Pixel Texture::At(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return Pixels()[static_cast<std::size_t>(y) * width_ + x];
}

std::span<Pixel> Texture::Edit() {
  Pixels();
  source_ = nullptr;
  file_ = nullptr;
  ++revision_;
  return pixels_;
}

void Texture::SetSource(Source source) {
  source_ = std::move(source);
  file_ = nullptr;
  pixels_.clear();
  ++revision_;
}

void Parse(std::string_view text, TexturePtr& value) {
  value = nullptr;
  if (text.empty()) return;
  value = Resources::LoadTexture("gfx/" + std::string(text));
  if (!value) value = Resources::LoadTexture(text);
  if (!value) throw std::invalid_argument("there is no picture '" + std::string(text) + "'");
}

}  // namespace engine
