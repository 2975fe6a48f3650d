// Makes bitmaps of textures and picture files, and halves them.
#include "platform/drawing/bitmap.h"

#include <algorithm>

#include "engine/picture_file.h"
#include "platform/drawing/pixel_rows.h"

namespace platform {
namespace {

// Turns a texture or a picture file into a premultiplied bitmap, halved as often as the level
// asks. Both routes write the engine's pixels straight into the bitmap's storage and share one
// finishing step, which multiplies the alpha in before it halves. A file that can decode at half
// size saves the first halving.
Bitmap Transparent(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

std::span<engine::Pixel> AsPixels(Bitmap& bitmap) {
  // Relies on a Pixel being as large as one 32-bit word. The span is valid only until the vector
  // is resized or destroyed.
  return {reinterpret_cast<engine::Pixel*>(bitmap.pixels.data()), bitmap.pixels.size()};
}

Bitmap Halved(const Bitmap& whole) {
  // Rounding up keeps the last column and row of an odd size: 5 by 3 becomes 3 by 2.
  Bitmap half = Transparent((whole.width + 1) / 2, (whole.height + 1) / 2);
  const auto row = [&](int y) {
    // At an odd height the last pair reaches past the end, so the last row is used twice: with
    // height 3, rows 2 and 3 both read row 2.
    return std::span(whole.pixels).subspan(std::size_t(std::min(y, whole.height - 1)) * whole.width, whole.width);
  };
  for (int y = 0; y < half.height; ++y)
    HalveRows(row(2 * y), row(2 * y + 1), &half.pixels[std::size_t(y) * half.width]);
  return half;
}

// From a bitmap that holds the engine's pixels.
Bitmap Finished(Bitmap bitmap, int halvings) {
  Premultiply(bitmap.pixels);
  for (int i = 0; i < halvings; ++i) bitmap = Halved(bitmap);
  return bitmap;
}

}  // namespace

Bitmap MakeBitmap(engine::Texture& texture, int level) {
  Bitmap bitmap = Transparent(texture.width(), texture.height());
  texture.CopyTo(AsPixels(bitmap));
  return Finished(std::move(bitmap), level);
}

Bitmap MakeBitmap(const engine::PictureFile& file, int level) {
  if (level > 0 && file.CanHalve()) {
    Bitmap half = Transparent((file.width() + 1) / 2, (file.height() + 1) / 2);
    file.DecodeHalved(AsPixels(half));
    // Decoding has done one halving already, so level 3 leaves two.
    return Finished(std::move(half), level - 1);
  }
  Bitmap bitmap = Transparent(file.width(), file.height());
  file.Decode(AsPixels(bitmap));
  return Finished(std::move(bitmap), level);
}

}  // namespace platform
