// PNG, JPEG and WebP, which the pack holds, go to their own libraries: SDL_image can neither tell a size without
// decoding nor decode into given memory. It reads all other formats.
#include "engine/picture_file.h"

#include <array>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include "engine/resources.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Size = std::pair<int, int>;

// ReadHeader takes a side from 1 up to this as plausible. Any other size sends the constructor to
// a full decode.
constexpr int kLargestSide = 16384;

// The first byte read ends up highest: 0xff, then 0xd8, gives 0xffd8. Past the end of the file
// get() answers -1, which goes in as 0xff, so a cut-off number looks like a real one and only the
// stream's state gives it away.
int ReadBigEndian(std::istream& in, int bytes) {
  unsigned value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return static_cast<int>(value);
}

// Two bytes are already consumed as the magic. Skipping 14 more leads to offset 16, past the
// signature (8) and the first chunk's length and type (4 each).
Size PngSize(std::istream& in) {
  in.ignore(14);
  // The braces matter: they evaluate from left to right, so the width is read before the height.
  return Size{ReadBigEndian(in, 4), ReadBigEndian(in, 4)};
}

// Walks from segment to segment until one holds the frame's size. Without one it answers 0 x 0,
// which ReadHeader refuses.
Size JpegSize(std::istream& in) {
  while (in) {
    const int marker = ReadBigEndian(in, 2);
    const int length = ReadBigEndian(in, 2);
    // A length counts its own two bytes, so less than 2 is impossible and would give the skip
    // below a negative count.
    if (marker >> 8 != 0xff || length < 2) break;
    if (marker >= 0xffc0 && marker <= 0xffc2) {  // the start of the frame
      in.ignore(1);
      // The file stores the height first, while Size wants the width first.
      const int height = ReadBigEndian(in, 2);
      return {ReadBigEndian(in, 2), height};
    }
    // Two bytes of the length are already read: a segment of length 16 has 14 left.
    in.ignore(length - 2);
  }
  return {};
}

// Goes back to the start, because libwebp wants the header whole, with the two bytes that
// ReadHeader took. A file shorter than the buffer fails the stream, and one that is no WebP leaves
// no plausible size; either way ReadHeader answers false.
Size WebPSize(std::istream& in) {
  std::array<char, 30> header{};
  in.seekg(0).read(header.data(), header.size());
  Size size;
  WebPGetInfo(reinterpret_cast<const std::uint8_t*>(header.data()), header.size(), &size.first, &size.second);
  return size;
}

// None when the bytes are no picture.
Surface Load(std::string_view bytes) {
  static std::mutex mutex;  // the library sets its codecs up on first use, which two threads must not do at once
  const std::lock_guard lock(mutex);
  // SDL reads the bytes in place, so they must last until the decode is done. For no bytes at all
  // it makes no source. The 1 below has IMG_Load_RW close the source, even on failure.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return {source ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface};
}

// Lays a surface over the caller's memory and lets the blit convert the format. The span must hold
// from.w x from.h pixels; freeing that surface leaves them alone.
void CopyPixels(SDL_Surface& from, std::span<Pixel> pixels) {
  const Surface to(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), from.w, from.h, 32, from.w * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // A picture with alpha would otherwise be blended with whatever the span held before, instead of
  // replacing it.
  SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&from, nullptr, to.get(), nullptr);
}

// Each of these answers whether it filled the pixels.
bool DecodePng(std::string_view bytes, std::span<Pixel> pixels, int width, int height) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // Frees what libpng hangs on the image, not the image itself, on every way out.
  const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // The file is read anew for each decode and may have changed since its size was taken. The span
  // was made for the old size, so a mismatch must end here, before anything is written.
  if (Size(image.width, image.height) != Size(width, height)) return false;
  image.format = PNG_FORMAT_RGBA;
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

// The decoder scales to the largest size that fits into width x height, which is how DecodeHalved
// gets its half.
bool DecodeJpeg(std::string_view bytes, std::span<Pixel> pixels, int width, int height) {
  const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
  return tjDecompress2(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       reinterpret_cast<unsigned char*>(pixels.data()), width, width * 4, height, TJPF_RGBA, 0) == 0;
}

// Needs no height: libwebp gets the span's size in bytes and the length of a row, and refuses a
// picture that does not fit.
bool DecodeWebP(std::string_view bytes, std::span<Pixel> pixels, int width) {
  return WebPDecodeRGBAInto(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                            reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes(), width * 4) != nullptr;
}

bool DecodeOther(std::string_view bytes, std::span<Pixel> pixels, int width, int height) {
  const Surface surface = Load(bytes);
  // CopyPixels goes by the surface's own size, so it must match the span first.
  if (!surface || surface->w != width || surface->h != height) return false;
  CopyPixels(*surface, pixels);
  return true;
}

[[noreturn]] void Fail(const std::filesystem::path& path) {
  throw std::runtime_error(fmt::format("Cannot read the picture {}", path.string()));
}

}  // namespace

// When the header does not yield a size, the whole picture is decoded just to learn it, and thrown
// away again; Decode repeats that work.
PictureFile::PictureFile(std::filesystem::path path) : path_(std::move(path)) {
  if (ReadHeader()) return;
  const Surface surface = Load(ReadFile(path_).value_or(""));
  if (!surface) Fail(path_);
  // ReadHeader may have set another format before it gave up.
  format_ = Format::Other;
  width_ = surface->w;
  height_ = surface->h;
}

// True only for a known format with a plausible size. For other files the sides stay 0, which is
// not plausible.
bool PictureFile::ReadHeader() {
  constexpr int kPng = 0x8950, kJpeg = 0xffd8, kRiff = 0x5249;
  std::ifstream in(path_, std::ios::binary);
  const int magic = ReadBigEndian(in, 2);
  if (magic == kPng) {
    format_ = Format::Png;
    std::tie(width_, height_) = PngSize(in);
  } else if (magic == kJpeg) {
    format_ = Format::Jpeg;
    std::tie(width_, height_) = JpegSize(in);
  } else if (magic == kRiff) {
    format_ = Format::WebP;
    std::tie(width_, height_) = WebPSize(in);
  }
  const auto plausible = [](int side) { return side > 0 && side <= kLargestSide; };
  return in && plausible(width_) && plausible(height_);
}

void PictureFile::Decode(std::span<Pixel> pixels) const { DecodeAt(pixels, width_, height_); }

// Rounds up as the JPEG library does: 101 pixels become 51. DecodePng and DecodeOther do not scale
// but compare with the file's full size.
void PictureFile::DecodeHalved(std::span<Pixel> pixels) const { DecodeAt(pixels, (width_ + 1) / 2, (height_ + 1) / 2); }

void PictureFile::DecodeAt(std::span<Pixel> pixels, int width, int height) const {
  // An unreadable file counts as empty, which no decoder accepts, so it ends in Fail too.
  const std::string bytes = ReadFile(path_).value_or("");
  const bool filled = format_ == Format::Png    ? DecodePng(bytes, pixels, width, height)
                      : format_ == Format::Jpeg ? DecodeJpeg(bytes, pixels, width, height)
                      : format_ == Format::WebP ? DecodeWebP(bytes, pixels, width)
                                                : DecodeOther(bytes, pixels, width, height);
  if (!filled) Fail(path_);
}

TexturePtr DecodePicture(std::string name, std::string_view bytes) {
  const Surface surface = Load(bytes);
  if (!surface) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(name), surface->w, surface->h);
  CopyPixels(*surface, texture->Edit());
  return texture;
}

}  // namespace engine
