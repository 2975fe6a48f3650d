// Lights a drawing and roughens it, pixel by pixel.
#include "painter/render/finish.h"

#include <algorithm>
#include <cmath>

namespace painter {
namespace {

// -1 to 1.
float Hash(int x, int y) {
  // Unsigned arithmetic wraps around by definition, so large products and negative coordinates
  // give the same value every time.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 16 bits: 0 gives -1, 32768 gives 0, and 65535 falls just short of 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 32768.f - 1;
}

// Smooth noise that repeats every kSide cells.
class Noise {
 public:
  Noise() {
    for (int i = 0; i < kSide * kSide; ++i) cells_[i] = Hash(i % kSide, i / kSide);
  }

  float operator()(float x, float y) const {
    // The cast below truncates towards zero, which equals rounding down only for positive numbers.
    // Moving by whole periods leaves the pattern unchanged: -0.25 becomes 1023.75, so column 1023
    // and fraction 0.75. Coordinates below -1024 would break this.
    x += 8 * kSide;
    y += 8 * kSide;
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const float u = Ease(x - column), v = Ease(y - row);
    const float top = Cell(column, row) * (1 - u) + Cell(column + 1, row) * u;
    const float bottom = Cell(column, row + 1) * (1 - u) + Cell(column + 1, row + 1) * u;
    return top * (1 - v) + bottom * v;
  }

 private:
  static constexpr int kSide = 128;
  // Flat at 0 and 1, so neighbouring cells join without a visible crease.
  static float Ease(float f) { return f * f * (3 - 2 * f); }
  // The mask wraps like a remainder, 128 to 0, which works only while kSide is a power of two.
  float Cell(int column, int row) const { return cells_[(row & (kSide - 1)) * kSide + (column & (kSide - 1))]; }

  std::array<float, kSide * kSide> cells_;
};

// Over-lit colours roll off towards white, and black is lifted to a deep violet ink. By channel: blue, green, red.
using ToneCurves = std::array<std::array<uint8_t, 1024>, 3>;
ToneCurves MakeToneCurves() {
  constexpr double kKnee = 190, kInk[] = {16, 7, 9};
  ToneCurves curves;
  for (int channel = 0; channel < 3; ++channel) {
    for (int in = 0; in < 1024; ++in) {
      // The slope is 1 on both sides of the knee, so no edge shows there. An input of 255 comes
      // out near 239, and larger ones approach 255 without passing it.
      const double rolled = in < kKnee ? in : kKnee + (255 - kKnee) * std::tanh((in - kKnee) / (255 - kKnee));
      // Black becomes exactly the ink colour; the fourth power makes the lift vanish quickly as
      // the tone brightens.
      curves[channel][in] = static_cast<uint8_t>(rolled + kInk[channel] * std::pow(1 - rolled / 255, 4));
    }
  }
  return curves;
}

// Blends two pixels, `share` 256ths of the second, two channels at a time.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t share) {
  constexpr uint32_t kEven = 0x00ff00ff;
  // Each channel has 16 bits to itself and 255 * 256 still fits, so nothing carries into its
  // neighbour. The odd pair is moved down first, so its product already lies in place and needs no
  // shift back.
  const uint32_t even = ((a & kEven) * (256 - share) + (b & kEven) * share) >> 8;
  const uint32_t odd = (a >> 8 & kEven) * (256 - share) + (b >> 8 & kEven) * share;
  return (even & kEven) | (odd & ~kEven);
}

}  // namespace

Finish::Finish(const std::string& light, const Box& box, double scale, bool grain) {
  static const Noise noise;
  Image map(box, scale);
  // The light is drawn at half a pixel to the design unit and then stretched over the full map.
  Image coarse(box, 0.5);
  coarse.DrawSvg(light, box);
  width_ = map.width;
  height_ = map.height;
  map.Draw(coarse, {0, 0, static_cast<double>(width_), static_cast<double>(height_)});

  texels_.resize(map.pixels.size());
  const auto step = static_cast<float>(1 / scale), margin = static_cast<float>(std::round(kMargin * scale));
  for (int row = 0, index = 0; row < height_; ++row) {
    // The design position of the pixel's centre: at scale 2, row 3 of a box starting at 10 lies at
    // 11.75.
    const float y = static_cast<float>(box.y) + (row + 0.5f) * step;
    for (int column = 0; column < width_; ++column, ++index) {
      const float x = static_cast<float>(box.x) + (column + 0.5f) * step;
      const float blot = noise(x / 61 + y / 170, y / 47), stroke = noise((x + y * 0.6f) / 15, (y - x * 0.45f) / 4);
      // The added 40 and 70 read other regions of the same noise, so that the two directions do
      // not move together.
      const float waver_x = noise(x / 23 + 40, y / 19), waver_y = noise(x / 21, y / 25 + 70);
      const float pigment = 1 + 0.055f * blot + 0.028f * stroke + (grain ? 0.03f * Hash(column, row) : 0);
      const std::array<float, 3> tint{pigment - 0.025f * waver_x, pigment, pigment + 0.025f * waver_x};
      Texel& texel = texels_[index];
      for (int channel = 0; channel < 3; ++channel) {
        // Doubling makes a light of 128 come out as 256, a gain of 1, before the pigment shifts
        // it.
        texel.gain[channel] = static_cast<uint16_t>((map.pixels[index] >> 8 * channel & 255) * 2 * tint[channel]);
      }
      // The margin is added so that offsets stay positive: at scale 2 it is 8 pixels, against a
      // waver of at most 1.8. The sum must stay below 128 pixels to fit 16 bits.
      texel.dx = static_cast<int16_t>(256 * (margin + (0.7f * waver_x + 0.2f * stroke) / step));
      texel.dy = static_cast<int16_t>(256 * (margin + 0.7f * waver_y / step));
    }
  }
}

Image Finish::Apply(const Image& drawing) const {
  static const ToneCurves curves = MakeToneCurves();
  Image out(width_, height_);
  for (int row = 0, index = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column, ++index) {
      const Texel& texel = texels_[index];
      // The high bits are whole pixels and the low eight the fraction for Blend. Stopping two
      // short of the edge keeps the right and lower neighbours inside, so the drawing must measure
      // at least 2 by 2.
      const int x = std::min(column + (texel.dx >> 8), drawing.width - 2);
      const int y = std::min(row + (texel.dy >> 8), drawing.height - 2);
      const uint32_t* top = &drawing.pixels[y * drawing.width + x];
      const uint32_t* bottom = top + drawing.width;
      const uint32_t source =
          Blend(Blend(top[0], top[1], texel.dx & 255), Blend(bottom[0], bottom[1], texel.dx & 255), texel.dy & 255);
      const uint32_t alpha = source >> 24;
      if (alpha == 0) continue;
      uint32_t lit = alpha << 24;
      for (int channel = 0; channel < 3; ++channel) {
        uint32_t value = source >> 8 * channel & 255;
        // Light and curves work on the true colour, so the alpha is divided out here and
        // multiplied back in below.
        if (alpha < 255) value = value * 255 / alpha;
        lit |= curves[channel][std::min(1023u, value * texel.gain[channel] >> 8)] * alpha / 255 << 8 * channel;
      }
      out.pixels[index] = lit;
    }
  }
  return out;
}

}  // namespace painter
