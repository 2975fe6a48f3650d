// What both canvases work out about a draw list before any pixel is touched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw_list.h"

namespace platform {

// Whole pixels, counted from the screen's top-left corner; right and bottom lie just outside.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  PixelBox Intersection(const PixelBox& other) const;
  PixelBox Union(const PixelBox& other) const;
};

// The first pixel whose centre is not before `edge`. By this rule neighbouring quads neither overlap nor leave a gap.
int FirstPixel(float edge);
// The pixels whose centres lie in a rectangle of the engine's, whose y runs up.
PixelBox PixelsOf(const engine::Rect& rect, float screenHeight);
// Boxes that do not overlap, and hold every pixel in which the pictures of two lists for the same screen can differ.
std::vector<PixelBox> ChangedPixels(const engine::DrawList& before, const engine::DrawList& after);

// How often a quad's texture can be halved and still have a pixel for each one on the screen. Smooth filtering looks
// at two pixels each way, and would skip the rest of a picture that is shrunk further.
int DetailLevel(const engine::Texture* texture, const engine::Quad& quad);

// Red, green, blue and alpha as bytes, with the alpha multiplied in.
std::array<std::uint8_t, 4> PremultipliedBytes(const engine::Color& color);

}  // namespace platform
