// The finish that turns clean vector shapes into a lamp-lit painting: light, a wavering line and uneven pigment.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "painter/render/image.h"

namespace painter {

// Every effect depends on the design position alone, so an overlay or a clip matches the backdrop behind it.
class Finish {
 public:
  // Pictures are drawn with this margin, since the wavering line borrows from beyond their edges.
  static constexpr double kMargin = 4;

  // `light` is SVG for a map by which the picture is multiplied: mid-grey leaves a colour as it is.
  Finish(const std::string& light, const Box& box, double scale, bool grain);

  // From a drawing of the box and its margin to the finished box.
  Image Apply(const Image& drawing) const;

 private:
  struct Texel {
    std::array<uint16_t, 3> gain;  // blue, green, red; 256 is 1
    int16_t dx, dy;                // to the source pixel, in 256ths
  };

  int width_, height_;
  std::vector<Texel> texels_;
};

}  // namespace painter
