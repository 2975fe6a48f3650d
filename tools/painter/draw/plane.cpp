// The projective map from a rectangle to a quadrilateral.
#include "painter/draw/plane.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace painter {

// Solves for the projective map that takes a flat rectangle onto four given corners, then
// evaluates it point by point. The constructor treats the rectangle as a unit square and finds the
// taper, which is zero for a parallelogram and otherwise makes the divisor in Project vary from
// place to place. The two Near methods measure the map over a step of one unit.
Plane::Plane(const std::array<Vec, 4>& corners, Vec size) : size_(size), origin_(corners[0]) {
  const auto& [a, b, c, d] = corners;
  const Vec skew{a.x - b.x + c.x - d.x, a.y - b.y + c.y - d.y}, right{b.x - c.x, b.y - c.y}, low{d.x - c.x, d.y - c.y};
  const double area = right.x * low.y - low.x * right.y;
  if (area == 0 || size.x <= 0 || size.y <= 0) throw std::runtime_error("a plane must have an area");
  // Corners (0,0), (10,0), (8,10), (2,10) give a taper of (0, 2/3), so the rectangle's middle
  // lands at (5, 6.25), nearer the narrow edge.
  taper_ = {(skew.x * low.y - low.x * skew.y) / area, (right.x * skew.y - skew.x * right.y) / area};
  across_ = {b.x - a.x + taper_.x * b.x, b.y - a.y + taper_.x * b.y};
  down_ = {d.x - a.x + taper_.y * d.x, d.y - a.y + taper_.y * d.y};
}

Vec Plane::Project(Vec point) const {
  const double u = point.x / size_.x, v = point.y / size_.y;
  // What overhangs the near edge must not pass behind the eye.
  const double depth = std::max(0.02, taper_.x * u + taper_.y * v + 1);
  return {(origin_.x + across_.x * u + down_.x * v) / depth, (origin_.y + across_.y * u + down_.y * v) / depth};
}

std::string Plane::TransformNear(Vec point) const {
  const Vec at = Project(point), right = Project({point.x + 1, point.y}), below = Project({point.x, point.y + 1});
  return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f}) translate({:.2f} {:.2f}) ", right.x - at.x,
                     right.y - at.y, below.x - at.x, below.y - at.y, at.x, at.y, -point.x, -point.y);
}

// The root of the area that a unit square covers once projected: a patch stretched 4 by 1 gives 2.
double Plane::ScaleNear(Vec point) const {
  const Vec at = Project(point), right = Project({point.x + 1, point.y}), below = Project({point.x, point.y + 1});
  return std::sqrt(std::abs((right.x - at.x) * (below.y - at.y) - (right.y - at.y) * (below.x - at.x)));
}

}  // namespace painter
