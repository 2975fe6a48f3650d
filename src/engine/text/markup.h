// Turns a rich text into letters that each know their face, size and colour.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace engine {

struct Letter {
  char32_t code = 0;
  Face face = Face::Regular;
  float scale = 1;  // times the style's size
  std::optional<Color> color;
};

// What looks like a tag but is none that TextStyle lists stays in the text.
std::vector<Letter> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
