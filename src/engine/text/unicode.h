// UTF-8 conversion, and the preparation of right-to-left scripts for drawing from left to right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

bool HasRightToLeft(std::u32string_view text);

// One line of text as it is seen: Arabic letters joined, brackets mirrored, right-to-left runs reversed and
// digits left in their order.
struct VisualLine {
  std::u32string text;
  std::vector<int> source;  // for each character, where it stood in the logical line
};
VisualLine ToVisualOrder(std::u32string_view line);

// The same for a whole text, line by line. Text without right-to-left letters comes back unchanged.
std::string FixRightToLeft(std::string_view text);

}  // namespace engine
