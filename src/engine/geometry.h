// Vectors, colours, rectangles and plane transforms.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Channels run from 0 to 1; the alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// (x, y) is the corner with the smallest coordinates, whichever way y runs.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Has no area where the two do not meet.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  // Scales, then turns from the x axis towards the y axis, then moves.
  static Affine Placement(Vec2 position, Vec2 scale, float degrees);

  Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // The transform that applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }
  // A transform that flattens the plane has none; every point then maps far outside any screen.
  Affine Inverse() const;
  bool operator==(const Affine&) const = default;
};

}  // namespace engine
