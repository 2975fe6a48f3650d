// Fits outlines to the tables' point counts and checks that a finger can hit them.
#include "painter/plan/outline.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace painter {
namespace {

// The interface's "go back" strip takes the clicks here.
constexpr Box kBackStrip{362, 578, 300, 22};

// Cuts a stretch to 0..limit, rounds its length, grows it to kMinSpotSize about its middle and
// pushes it back inside. With start 10, length 20 and limit 1000, the stretch 10..30 grows to 44,
// would begin at -2 and becomes 0..44. `limit` must be no less than kMinSpotSize.
std::pair<int, int> Span(double start, double length, double limit) {
  const double low = std::clamp(start, 0.0, limit), high = std::clamp(start + length, 0.0, limit);
  const double size = std::max<double>(std::round(high - low), kMinSpotSize);
  const double from = std::clamp(std::round((low + high - size) / 2), 0.0, limit - size);
  return {static_cast<int>(from), static_cast<int>(from + size)};
}

// Answers the index with the lowest score, and the first of them when scores are equal, so results
// are repeatable.
template <class Score>
size_t Lowest(size_t count, Score score) {
  size_t best = 0;
  for (size_t i = 1; i < count; ++i) best = score(i) < score(best) ? i : best;
  return best;
}

}  // namespace

Outline OutlineOf(const Box& box) {
  const auto [left, right] = Span(box.x, box.w, kLocationBox.w);
  const auto [top, bottom] = Span(box.y, box.h, kLocationBox.h);
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Adds points by halving the longest edge and drops those that shape the outline least. The
// outline must not be empty, because `at` divides by its size.
Outline Resampled(Outline outline, size_t count) {
  const auto at = [&](size_t index) { return outline[index % outline.size()]; };
  while (outline.size() < count) {
    // The length is negated because Lowest looks for the smallest score. A box of 100 by 50 that
    // needs six points gets one in the middle of its top edge, then one in the middle of its
    // bottom edge.
    const size_t longest =
        Lowest(outline.size(), [&](size_t i) { return -std::hypot(at(i + 1).x - at(i).x, at(i + 1).y - at(i).y); });
    const world::Point middle{(at(longest).x + at(longest + 1).x) / 2, (at(longest).y + at(longest + 1).y) / 2};
    outline.insert(outline.begin() + static_cast<ptrdiff_t>(longest) + 1, middle);
  }
  while (outline.size() > count) {
    // The score is twice the area of the triangle a point forms with its neighbours. A point on a
    // straight line scores 0 and goes first.
    const size_t flattest = Lowest(outline.size(), [&](size_t i) {
      // The size is added before 1 is taken off, so that index 0 leads to the last point and the
      // unsigned number does not wrap.
      const world::Point a = at(i + outline.size() - 1), b = at(i), c = at(i + 1);
      return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    });
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(flattest));
  }
  return outline;
}

// Fractions are cut off, so 100.8 becomes 100.
world::Point MeanPoint(const Outline& outline) {
  const world::Bounds bounds = world::BoundsOf(outline);
  return {static_cast<int>(bounds.mean_x), static_cast<int>(bounds.mean_y)};
}

// Answers the first fault found, size before position. Points on the picture's very edge are
// allowed.
std::string FaultOf(const Outline& outline) {
  const world::Bounds bounds = world::BoundsOf(outline);
  const world::Point mean = MeanPoint(outline);
  if (bounds.max_x - bounds.min_x < kMinSpotSize || bounds.max_y - bounds.min_y < kMinSpotSize) {
    return fmt::format("is less than {} pixels wide or high", kMinSpotSize);
  }
  if (bounds.min_x < 0 || bounds.min_y < 0 || bounds.max_x > kLocationBox.w || bounds.max_y > kLocationBox.h) {
    return "leaves the picture";
  }
  if (!world::PointInPolygon(outline, mean)) return "does not contain its mean point";
  // Only the mean point counts here: (500, 590) is under the strip, whose x runs from 362 to 662
  // and whose y starts at 578, even if most of the outline lies above it.
  if (mean.y >= kBackStrip.y && mean.x >= kBackStrip.x && mean.x <= kBackStrip.x + kBackStrip.w) {
    return "lies under the go-back strip";
  }
  return "";
}

}  // namespace painter
