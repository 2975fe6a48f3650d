// The inner loops of drawing: preparing a bitmap, sampling a row of it smoothly, and blending that onto the screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "platform/drawing/bitmap.h"

namespace platform {

// Turns the engine's pixels into a bitmap's, where they lie.
void Premultiply(std::span<std::uint32_t> pixels);
// Averages the squares of four in two rows. An odd row's last column counts twice.
void HalveRows(std::span<const std::uint32_t> upper, std::span<const std::uint32_t> lower, std::uint32_t* out);

class RowSampler {
 public:
  // `count` pixels along a line through the bitmap, after `skipped` steps from `start`. Whole coordinates are pixel
  // centres, and the bitmap's edges repeat beyond it. The answer is good until the next call.
  const std::uint32_t* Sample(const Bitmap& bitmap, engine::Vec2 start, engine::Vec2 step, int skipped, int count);

 private:
  std::vector<std::uint32_t> row_;
  std::vector<std::uint32_t> between_;
};

void FillRow(std::span<std::uint32_t> row, std::uint32_t pixel);
// `tint` is red, green, blue and alpha, premultiplied like the source.
void BlendRow(const std::uint32_t* source, std::span<std::uint32_t> target, std::array<std::uint8_t, 4> tint,
              engine::Blend blend);

}  // namespace platform
