// Multiplies alpha in and halves pictures.
#include "platform/drawing/bitmap.h"

#include <algorithm>

namespace platform {
namespace {

std::uint32_t Premultiplied(engine::Pixel pixel) {
  const std::uint32_t alpha = pixel.a;
  if (alpha == 255) return 0xff000000U | pixel.r << 16 | pixel.g << 8 | pixel.b;
  const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  constexpr std::uint32_t kMask = 0x00ff00ff;
  const auto twoChannels = [&](int shift) {
    const std::uint32_t sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
    return ((sum + 0x00020002) >> 2 & kMask) << shift;
  };
  return twoChannels(0) | twoChannels(8);
}

template <class Pixel, class Convert>
Bitmap Halved(const Pixel* pixels, int width, int height, Convert convert) {
  Bitmap half{(width + 1) / 2, (height + 1) / 2};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
  std::uint32_t* out = half.pixels.data();
  for (int y = 0; y < height; y += 2) {
    const Pixel* upper = pixels + static_cast<std::size_t>(y) * width;
    const Pixel* lower = y + 1 < height ? upper + width : upper;
    for (int x = 0; x < width; x += 2) {
      const int right = std::min(x + 1, width - 1);
      *out++ = Average(convert(upper[x]), convert(upper[right]), convert(lower[x]), convert(lower[right]));
    }
  }
  return half;
}

}  // namespace

Bitmap MakeBitmap(engine::Texture& texture, int level) {
  const std::span<const engine::Pixel> pixels = texture.Pixels();
  const auto premultiply = [](engine::Pixel pixel) { return Premultiplied(pixel); };
  Bitmap bitmap{texture.width(), texture.height()};
  if (level == 0) {
    bitmap.pixels.resize(pixels.size());
    std::transform(pixels.data(), pixels.data() + pixels.size(), bitmap.pixels.data(), premultiply);
  } else {
    bitmap = Halved(pixels.data(), bitmap.width, bitmap.height, premultiply);
  }
  for (int i = 1; i < level; ++i) {
    bitmap = Halved(bitmap.pixels.data(), bitmap.width, bitmap.height, [](std::uint32_t pixel) { return pixel; });
  }
  texture.DropPixels();
  return bitmap;
}

}  // namespace platform
