// Sampling and blending, four pixels at a time, in the compiler's portable vector types.
#include "platform/drawing/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

using Four = std::uint32_t __attribute__((vector_size(16)));
// Two of the four channels of four pixels, each with room for a product.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
// A coordinate in 1/65536 of a pixel.
using Fixed = std::int64_t;
constexpr Fixed kOne = 1 << 16;

// The limits keep the result far inside 64 bits, and NaN becomes the lower one, since `fmax`
// prefers a number. 1.5 becomes 98304.
Fixed ToFixed(float value) { return std::llround(std::fmin(std::fmax(value, -1e6F), 1e6F) * double{kOne}); }
// The shift rounds down for negative values too: -0.25 is pixel -1 with a fraction of 192, three
// quarters of the way to pixel 0.
int Whole(Fixed value) { return static_cast<int>(value >> 16); }
std::uint32_t Fraction(Fixed value) { return value >> 8 & 0xff; }

// A short load leaves the other pixels zero and reads nothing past `count`. Copying also frees the
// pointer from any need for alignment.
Four Load(const std::uint32_t* pixels, int count = 4) {
  Four four{};
  std::memcpy(&four, pixels, count * sizeof *pixels);
  return four;
}
void Store(std::uint32_t* pixels, Four four, int count = 4) { std::memcpy(pixels, &four, count * sizeof *pixels); }

// In a pixel 0xAARRGGBB the low 16 bits hold green above blue, and the high ones alpha above red.
// Masking leaves blue and red, and shifting leaves green and alpha.
Lanes BlueRed(Four pixels) { return Lanes(pixels) & 0xff; }
Lanes GreenAlpha(Four pixels) { return Lanes(pixels) >> 8; }
Lanes ForBothLanes(Four weights) { return Lanes(weights | weights << 16); }
// Joins channels that were multiplied by weights out of 256.
Four Rounded(Lanes blueRed, Lanes greenAlpha) { return Four((blueRed + 128) >> 8 | ((greenAlpha + 128) & 0xff00)); }

bool AllOpaque(Four pixels) { return (pixels[0] & pixels[1] & pixels[2] & pixels[3]) >> 24 == 255; }
// Tests the colours as well as the alpha, because a premultiplied pixel with no alpha can still
// add light.
bool AllClear(Four pixels) { return (pixels[0] | pixels[1] | pixels[2] | pixels[3]) == 0; }

// `weights` run from 0 to 256 and give the share of `to`. From 0 to 200 at weight 64 is (200 * 64
// + 128) >> 8 = 50. The two shares add up to 256, so a sum is at most 255 * 256 and still has room
// for the rounding.
inline Four Mix(Four from, Four to, Four weights) {
  const Lanes share = ForBothLanes(weights);
  const Lanes rest = 256 - share;
  return Rounded(BlueRed(from) * rest + BlueRed(to) * share, GreenAlpha(from) * rest + GreenAlpha(to) * share);
}

inline Four Sum(Four a, Four b) {
  // A sum above 255 has bit 8 set, which turns the subtraction into all ones: 200 + 100 = 300
  // comes out as 255. Smaller sums pass unchanged.
  const auto capped = [](Lanes sum) { return (sum | (0 - (sum >> 8))) & 0xff; };
  return Four(capped(BlueRed(a) + BlueRed(b)) | capped(GreenAlpha(a) + GreenAlpha(b)) << 8);
}

inline Four Over(Four source, Four target) {
  const Four alpha = source >> 24;
  // Taking one more from alpha 128 upwards makes both ends exact: alpha 0 keeps 256 parts of the
  // target, 128 keeps 127, and 255 keeps none.
  const Lanes rest = ForBothLanes(256 - alpha - (alpha >> 7));
  return Sum(source, Rounded(BlueRed(target) * rest, GreenAlpha(target) * rest));
}

// Calls `step(offset, size)` for each group of four, and for the smaller one at the end.
template <class Step>
inline void InFours(int count, Step step) {
  int i = 0;
  for (; i + 4 <= count; i += 4) step(i, 4);
  // Ten pixels become steps of 4, 4 and 2. A count of zero makes no step, so `size` is never zero.
  if (i < count) step(i, count - i);
}

const std::uint32_t* Row(const Bitmap& bitmap, int y) {
  return bitmap.pixels.data() + static_cast<std::size_t>(std::clamp(y, 0, bitmap.height - 1)) * bitmap.width;
}

// Works for any direction, at the price of fetching four neighbours for each pixel on its own. It
// writes whole groups of four, so `out` needs room for `count` rounded up.
void SampleSlanted(const Bitmap& bitmap, Fixed x, Fixed y, Fixed dx, Fixed dy, int count, std::uint32_t* out) {
  for (int i = 0; i < count; i += 4) {
    Four upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{}, across{}, down{};
    for (int k = 0; k < 4; ++k, x += dx, y += dy) {
      // Beyond an edge both columns become the same one, so the fraction no longer matters and the
      // edge repeats.
      const int left = std::clamp(Whole(x), 0, bitmap.width - 1);
      const int right = std::clamp(Whole(x) + 1, 0, bitmap.width - 1);
      const std::uint32_t* upper = Row(bitmap, Whole(y));
      const std::uint32_t* lower = Row(bitmap, Whole(y) + 1);
      upperLeft[k] = upper[left], upperRight[k] = upper[right], lowerLeft[k] = lower[left],
      lowerRight[k] = lower[right];
      across[k] = Fraction(x), down[k] = Fraction(y);
    }
    Store(out + i, Mix(Mix(upperLeft, upperRight, across), Mix(lowerLeft, lowerRight, across), down));
  }
}

// Writes columns `first` to `last` as they are at height `y`.
void MixRows(const Bitmap& bitmap, Fixed y, int first, int last, std::uint32_t* out) {
  // Only columns that exist are mixed, and the ends are filled with the outermost ones. For
  // columns -2 to 5 of a bitmap 4 wide, four are mixed and two are filled on each side. At least
  // one column must lie inside, which `Sample` checks beforehand.
  const int from = std::max(first, 0);
  const int count = std::min(last, bitmap.width - 1) - from + 1;
  const std::uint32_t* upper = Row(bitmap, Whole(y)) + from;
  const std::uint32_t* lower = Row(bitmap, Whole(y) + 1) + from;
  const Four down = Four{} + Fraction(y);
  std::uint32_t* inside = out + (from - first);
  InFours(count,
          [&](int i, int size) { Store(inside + i, Mix(Load(upper + i, size), Load(lower + i, size), down), size); });
  std::fill(out, inside, inside[0]);
  std::fill(inside + count, out + (last - first + 1), inside[count - 1]);
}

void Stretch(const std::uint32_t* row, Fixed x, Fixed dx, int count, std::uint32_t* out) {
  // At a step of one pixel all samples share one weight and their neighbours lie side by side. The
  // last group reads one pixel beyond the rounded-up count, and `Sample` provides it.
  if (dx == kOne) {
    const Four across = Four{} + Fraction(x);
    for (int i = 0; i < count; i += 4) Store(out + i, Mix(Load(row + i), Load(row + i + 1), across));
    return;
  }
  for (int i = 0; i < count; i += 4, x += 4 * dx) {
    const Fixed at[4] = {x, x + dx, x + 2 * dx, x + 3 * dx};
    const std::uint32_t* p[4] = {row + Whole(at[0]), row + Whole(at[1]), row + Whole(at[2]), row + Whole(at[3])};
    Store(out + i, Mix(Four{p[0][0], p[1][0], p[2][0], p[3][0]}, Four{p[0][1], p[1][1], p[2][1], p[3][1]},
                       Four{Fraction(at[0]), Fraction(at[1]), Fraction(at[2]), Fraction(at[3])}));
  }
}

}  // namespace

void Premultiply(std::span<std::uint32_t> pixels) {
  static_assert(std::endian::native == std::endian::little, "the engine's pixels are read as 0xAABBGGRR");
  const auto scaled = [](Lanes channels, Lanes alpha) {
    // Divides by 255 with rounding, without leaving 16 bits: 200 * 128 gives 100, and 255 * 255
    // gives 255 again.
    const Lanes product = channels * alpha + 128;
    return (product + (product >> 8)) >> 8;
  };
  InFours(static_cast<int>(pixels.size()), [&, at = pixels.data()](int i, int size) {
    const Four straight = Load(at + i, size);
    const Four alpha = straight >> 24;
    // Swapping the halves of 0xAABBGGRR puts blue lowest and red above it, as a bitmap has them.
    const Lanes blueRed = scaled(BlueRed(straight << 16 | straight >> 16), ForBothLanes(alpha));
    // Alpha's own lane is multiplied by 255, which leaves it as it was.
    const Lanes greenAlpha = scaled(GreenAlpha(straight), Lanes(alpha | 255 << 16));
    Store(at + i, Four(blueRed | greenAlpha << 8), size);
  });
}

void HalveRows(std::span<const std::uint32_t> upper, std::span<const std::uint32_t> lower, std::uint32_t* out) {
  const int width = static_cast<int>(upper.size());
  InFours((width + 1) / 2, [&](int i, int size) {
    Lanes blueRed{}, greenAlpha{};
    for (const std::uint32_t* row : {upper.data(), lower.data()}) {
      const std::uint32_t* eight = row + 2 * i;
      std::array<std::uint32_t, 8> padded;
      // Fewer than eight pixels remain, so they are copied and the last one repeated. A row of 5
      // gives three results, the third from column 4 taken twice.
      if (2 * i + 8 > width) {
        std::fill(std::copy(eight, row + width, padded.begin()), padded.end(), row[width - 1]);
        eight = padded.data();
      }
      const Four even = __builtin_shufflevector(Load(eight), Load(eight + 4), 0, 2, 4, 6);
      const Four odd = __builtin_shufflevector(Load(eight), Load(eight + 4), 1, 3, 5, 7);
      blueRed += BlueRed(even) + BlueRed(odd);
      greenAlpha += GreenAlpha(even) + GreenAlpha(odd);
    }
    // Four channels sum to at most 1020, and 64 times that still fits in 16 bits. With the
    // division by 256 this is a quarter, rounded.
    Store(out + i, Rounded(blueRed * 64, greenAlpha * 64), size);
  });
}

const std::uint32_t* RowSampler::Sample(const Bitmap& bitmap, engine::Vec2 start, engine::Vec2 step, int skipped,
                                        int count) {
  // Half a weight's step, so that a rounding error just short of a pixel centre lands on it.
  constexpr Fixed kNudge = 128;
  const Fixed dx = ToFixed(step.x), dy = ToFixed(step.y);
  // The skipped steps are multiplied out in whole numbers, so a pixel gets the same coordinates
  // wherever the sampling begins.
  const Fixed x = ToFixed(start.x) + kNudge + dx * skipped, y = ToFixed(start.y) + kNudge + dy * skipped;
  const int first = Whole(x);
  const bool level = dy == 0 && dx >= 0;
  // Pixels that fall exactly on the bitmap's own need no filtering, so the answer points straight
  // into the bitmap.
  if (level && dx == kOne && Fraction(x) == 0 && Fraction(y) == 0 && first >= 0 && first + count <= bitmap.width) {
    return Row(bitmap, Whole(y)) + first;
  }

  const int padded = (count + 3) / 4 * 4;
  if (static_cast<int>(row_.size()) < padded) row_.resize(padded);
  // One column past the last sample's own, for its right-hand neighbour.
  const Fixed last = ((x + dx * (padded - 1)) >> 16) + 1;
  if (bitmap.pixels.size() == 1) {
    FillRow(std::span(row_).first(count), bitmap.pixels[0]);
  } else if (level && first < bitmap.width && last >= 0 && last - first < 4 * padded) {
    // `between_` holds the row already mixed from top to bottom, so that only the horizontal mix
    // is left. The limit on its length keeps strongly shrunk rows from mixing many columns that no
    // sample uses.
    if (static_cast<Fixed>(between_.size()) <= last - first) between_.resize(last - first + 1);
    MixRows(bitmap, y, first, static_cast<int>(last), between_.data());
    // The first entry of `between_` is column `first`, so only the fraction of `x` remains.
    Stretch(between_.data(), x & (kOne - 1), dx, count, row_.data());
  } else {
    // Takes what is left: slanted or mirrored rows, rows wholly beside the bitmap, and strongly
    // shrunk ones.
    SampleSlanted(bitmap, x, y, dx, dy, count, row_.data());
  }
  return row_.data();
}

void FillRow(std::span<std::uint32_t> row, std::uint32_t pixel) {
  InFours(static_cast<int>(row.size()), [=](int i, int size) { Store(&row[i], Four{} + pixel, size); });
}

void BlendRow(const std::uint32_t* source, std::span<std::uint32_t> target, std::array<std::uint8_t, 4> tint,
              engine::Blend blend) {
  // Stretches 0 to 255 onto 0 to 256, so that a full tint leaves a channel exactly as it was.
  const auto weight = [&](int channel) -> std::uint32_t { return tint[channel] + (tint[channel] >> 7); };
  const auto blueRed = Lanes(Four{} + (weight(2) | weight(0) << 16));
  const auto greenAlpha = Lanes(Four{} + (weight(1) | weight(3) << 16));
  const auto blendWith = [&](auto combine) {
    InFours(static_cast<int>(target.size()), [&, out = target.data()](int i, int size) {
      const Four pixels = Load(source + i, size);
      const Four tinted = Rounded(BlueRed(pixels) * blueRed, GreenAlpha(pixels) * greenAlpha);
      Store(out + i, combine(tinted, Load(out + i, size)), size);
    });
  };
  if (blend == engine::Blend::Additive) {
    blendWith([](Four over, Four under) { return Sum(over, under); });
  } else if (tint != std::array<std::uint8_t, 4>{255, 255, 255, 255}) {
    blendWith([](Four over, Four under) { return Over(over, under); });
  } else {
    // Most of a picture either hides what is behind it or leaves it alone.
    InFours(static_cast<int>(target.size()), [&, out = target.data()](int i, int size) {
      const Four pixels = Load(source + i, size);
      // Both shortcuts give what `Over` would: a clear pixel keeps all of the target, and an
      // opaque one none of it. A group that mixes the two takes the full path.
      if (!AllClear(pixels)) Store(out + i, AllOpaque(pixels) ? pixels : Over(pixels, Load(out + i, size)), size);
    });
  }
}

}  // namespace platform
