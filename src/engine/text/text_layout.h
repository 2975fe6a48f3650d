// Breaks a text into lines and gives each letter its place in a box.
#pragma once

#include <vector>

#include "engine/text/markup.h"

namespace engine {

enum class TextOrder {
  AsGiven,  // right-to-left scripts are already prepared for display
  Logical,  // they are ordered here, line by line
};

struct TextLayout {
  struct Placed {
    Letter letter;
    Vec2 pen{0};  // on the baseline, from the box's bottom-left corner, y up
  };

  std::vector<Placed> letters;  // spaces too, but not line breaks
  Vec2 end{0};                  // where one more letter would go
  Vec2 extent{0};               // of the lines together
  float fontSize = 0;           // after shrinking
  int lines = 0;
  bool clipped = false;  // larger than the box, or broken inside a word
};

TextLayout LayOutText(const std::vector<Letter>& letters, const TextStyle& style, Vec2 box, TextOrder order);

}  // namespace engine
