// The polygon test and a polygon's bounds.
#include "world/point.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

bool Between(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

// Counts the edges that a ray towards larger x crosses.
bool PointInPolygon(std::span<const Point> polygon, Point p) {
  const std::size_t n = polygon.size();
  int crossings = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % n];
    if (p == from) return true;
    if (!Between(p.y, from.y, to.y)) continue;

    if (p.y != from.y && p.y != to.y) {
      if (p.x > std::max(from.x, to.x)) continue;
      const double edge_x = static_cast<double>((to.x - from.x) * (p.y - from.y)) / (to.y - from.y) + from.x;
      if (std::abs(p.x - edge_x) < 0.01) return true;
      if (p.x < edge_x) ++crossings;
    } else if (p.y == to.y && p.x <= to.x) {
      // The ray meets a vertex: it crosses only if the neighbours lie on either side of it.
      if (Between(p.y, from.y, polygon[(i + 2) % n].y)) ++crossings;
    }
  }
  return crossings % 2 == 1;
}

Bounds BoundsOf(std::span<const Point> polygon) {
  if (polygon.empty()) return {};
  Bounds bounds{.min_x = 10000, .min_y = 10000};
  for (const Point point : polygon) {
    const auto x = static_cast<float>(point.x);
    const auto y = static_cast<float>(point.y);
    bounds.mean_x += x;
    bounds.mean_y += y;
    bounds.min_x = std::min(bounds.min_x, x);
    bounds.max_x = std::max(bounds.max_x, x);
    bounds.min_y = std::min(bounds.min_y, y);
    bounds.max_y = std::max(bounds.max_y, y);
  }
  bounds.mean_x /= static_cast<float>(polygon.size());
  bounds.mean_y /= static_cast<float>(polygon.size());
  return bounds;
}

}  // namespace world
