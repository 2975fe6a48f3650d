// Whole-numbered points in design pixels, and the test of a point against a clickable polygon.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace world {

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
};

// A point on a vertex, on a vertical edge or within 0.01 of a slanted edge is inside. An empty polygon holds nothing.
bool PointInPolygon(std::span<const Point> polygon, Point p);

// The mean of a polygon's vertices is where hints and twinkles point.
struct Bounds {
  float mean_x = 0, mean_y = 0;
  float min_x = 0, max_x = 0;
  float min_y = 0, max_y = 0;
};

Bounds BoundsOf(std::span<const Point> polygon);

}  // namespace world

template <>
struct std::hash<world::Point> {
  std::size_t operator()(world::Point p) const noexcept { return hash<int>()(p.x) * 31 + hash<int>()(p.y); }
};
