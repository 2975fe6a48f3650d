// How a text is set: face, size, colour, alignment and effects.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Binder;

// A point of a rectangle, in fractions from its bottom-left corner. Written "x y", or as one of center, left, right,
// top, bottom, top-left, top-right, bottom-left and bottom-right.
struct Alignment : Vec2 {
  constexpr Alignment(Vec2 point = {0.5F, 0.5F}) : Vec2(point) {}
};
void Parse(std::string_view text, Alignment& value);

// Each member is a scene field of the same name. The faces are the pack's fonts/regular, fonts/bold and fonts/italic;
// what they lack is taken from fonts/fallback.
struct TextStyle {
  float size = 24;
  float minSize = 0;  // above 0: the text shrinks, down to this size, until it fits
  bool bold = false;
  bool italic = false;
  Alignment align;
  bool wrap = true;
  bool rich = true;       // reads <b>, <i>, <color=#rrggbb>, <size=30>, <size=120%> and <br>; off for a player's name
  float lineSpacing = 1;  // times the usual distance, which is 1.2 sizes
  float outline = 0;      // its width
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadow{0};  // its offset, y up
  Color shadowColor{0, 0, 0, 0.7F};

  void Bind(Binder& bind);
  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
