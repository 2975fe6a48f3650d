// Pictures: their sizes from file headers, and their pixels on demand.
#include "engine/texture.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLargestSide = 16384;

struct Size {
  int width = 0, height = 0;
};

int ReadBigEndian(std::istream& in, int bytes) {
  unsigned value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return static_cast<int>(value);
}

std::optional<Size> JpegSize(std::istream& in) {
  while (in) {
    const int marker = ReadBigEndian(in, 2);
    const int length = ReadBigEndian(in, 2);
    if (marker >> 8 != 0xff || length < 2) break;
    if (marker >= 0xffc0 && marker <= 0xffc2) {  // the start of the frame
      in.ignore(1);
      const int height = ReadBigEndian(in, 2);
      return Size{ReadBigEndian(in, 2), height};
    }
    in.ignore(length - 2);
  }
  return {};
}

// The image library cannot tell a size without decoding the picture; PNG and JPEG say it in their first bytes.
std::optional<Size> SizeFromHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::optional<Size> size;
  const int magic = ReadBigEndian(in, 2);
  if (magic == 0x8950) {
    in.ignore(14);
    size = Size{ReadBigEndian(in, 4), ReadBigEndian(in, 4)};
  } else if (magic == 0xffd8) {
    size = JpegSize(in);
  }
  const auto plausible = [](int side) { return side > 0 && side <= kLargestSide; };
  return in && size && plausible(size->width) && plausible(size->height) ? size : std::nullopt;
}

Surface Load(SDL_RWops* source) { return {source ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface}; }

Surface LoadFile(const std::filesystem::path& file) {
  Surface surface = Load(SDL_RWFromFile(file.c_str(), "rb"));
  if (!surface) log::Error("Cannot read the picture {}: {}", file.string(), SDL_GetError());
  return surface;
}

void CopyPixels(SDL_Surface& from, std::span<Pixel> pixels) {
  if (pixels.size() != static_cast<std::size_t>(from.w) * from.h) return;  // the file changed since it was measured
  const Surface to(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), from.w, from.h, 32, from.w * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&from, nullptr, to.get(), nullptr);
}

TexturePtr FromSurface(std::string name, const Surface& surface) {
  if (!surface) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(name), surface->w, surface->h);
  CopyPixels(*surface, texture->Edit());
  return texture;
}

std::uint64_t NewId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), id_(NewId()) {}

TexturePtr Texture::FromFile(const std::filesystem::path& file) {
  const std::optional<Size> size = SizeFromHeader(file);
  if (!size) return FromSurface(file.stem(), LoadFile(file));
  auto texture = std::make_shared<Texture>(file.stem(), size->width, size->height);
  texture->SetSource([file, broken = false](std::span<Pixel> pixels) mutable {
    if (broken) return;
    const Surface surface = LoadFile(file);
    broken = !surface;
    if (surface) CopyPixels(*surface, pixels);
  });
  return texture;
}

TexturePtr Texture::Decode(std::string name, std::string_view bytes) {
  return FromSurface(std::move(name), Load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))));
}

int Texture::density() const { return name_.ends_with(".hd") ? 2 : 1; }

std::span<const Pixel> Texture::Pixels() {
  if (pixels_.empty()) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    if (source_) source_(pixels_);
  }
  return pixels_;
}

Pixel Texture::At(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return Pixels()[static_cast<std::size_t>(y) * width_ + x];
}

std::span<Pixel> Texture::Edit() {
  Pixels();
  source_ = nullptr;
  ++revision_;
  return pixels_;
}

void Texture::SetSource(Source source) {
  source_ = std::move(source);
  pixels_.clear();
  ++revision_;
}

void Texture::DropPixels() {
  if (source_) pixels_ = std::vector<Pixel>();
}

void Parse(std::string_view text, TexturePtr& value) {
  value = nullptr;
  if (text.empty()) return;
  value = Resources::LoadTexture("gfx/" + std::string(text));
  if (!value) value = Resources::LoadTexture(text);
  if (!value) throw std::invalid_argument("there is no picture '" + std::string(text) + "'");
}

}  // namespace engine
