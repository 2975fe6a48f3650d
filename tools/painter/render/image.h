// Pixels, and SVG turned into them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include "painter/box.h"

namespace painter {

// Premultiplied ARGB, as Cairo has it.
struct Image {
  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  // Holds `box` at `scale` pixels to the design pixel.
  Image(const Box& box, double scale);

  // Draws `svg`, a run of SVG elements, so that `view` fills the image.
  void DrawSvg(const std::string& svg, const Box& view);
  void Draw(const Image& other, const Box& place, double opacity = 1, cairo_operator_t mode = CAIRO_OPERATOR_OVER);
  void Draw(const Image& other, double x = 0, double y = 0);

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// The rectangle that a run of SVG elements inks.
Box MeasureSvg(const std::string& svg);

}  // namespace painter
