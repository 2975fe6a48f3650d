// A line of text with a caret, and what the keyboard does to them.
#pragma once

#include <string>

namespace engine {

class LineEditor {
 public:
  const std::string& text() const { return text_; }
  // In characters.
  std::size_t caret() const { return caret_; }
  // Puts the caret at the end.
  void SetText(std::string text);

  // Applies this frame's keys and answers whether the text changed. The platform's text input is on for as long as
  // some editor is asked in every frame. The limit counts 16-bit units; 0 is none.
  bool ReadKeyboard(int maxLength);

 private:
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace engine
