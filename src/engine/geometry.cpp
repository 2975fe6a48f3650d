// Rectangle and transform arithmetic.
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Intersects rectangles and builds and inverts plane transforms, answering the degenerate cases
// with a value instead of an error.
Rect Rect::Intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float low = std::max(y, other.y);
  const float right = std::min(max().x, other.max().x);
  const float high = std::min(max().y, other.max().y);
  // Without the clamp, spans 0 to 10 and 20 to 30 would give a width of -10; they give 0, placed
  // at 20.
  return {left, low, std::max(0.F, right - left), std::max(0.F, high - low)};
}

Affine Affine::Placement(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
  constexpr float kFarAway = -1e9F;
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // Dividing by zero is avoided here; with both axes zero, only the origin is left of any point.
  if (determinant == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
  // The origin is still zero at this point, so the call applies the inverted axes alone. The
  // result sends the old origin back to (0, 0).
  inverse.origin = -inverse(origin);
  return inverse;
}

}  // namespace engine
