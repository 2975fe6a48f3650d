// Widths along the four sides of a rectangle.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

// Written "left bottom right top", "horizontal vertical", or one number for all.
struct Edges {
  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 total() const { return {left + right, bottom + top}; }
  // For a rectangle whose y runs up.
  Rect Inside(const Rect& outer) const {
    return {outer.x + left, outer.y + bottom, outer.width - left - right, outer.height - bottom - top};
  }
  bool operator==(const Edges&) const = default;
};

void Parse(std::string_view text, Edges& value);

}  // namespace engine
