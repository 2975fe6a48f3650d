// Typing, deleting and moving the caret.
#include "engine/text/line_editor.h"

#include <algorithm>
#include <utility>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Keeps the platform's text input, and with it any on-screen keyboard, on exactly while somebody reads it.
struct TextInputSwitch {
  TextInputSwitch() {
    // Taking `asked` also clears it, so one frame without a reader switches the input off. The
    // platform hears only of changes. The callback holds `this`, so the object has to stay where
    // it is.
    Application::Current().OnPhase(Phase::EndOfFrame, [this] {
      const bool wanted = std::exchange(asked, false);
      if (std::exchange(on, wanted) != wanted) Application::Current().platform().SetTextInput(wanted);
    });
  }

  bool asked = false;
  bool on = false;
};

int Utf16Length(std::u32string_view text) {
  // Characters above 0xFFFF need a surrogate pair and count twice.
  return static_cast<int>(text.size() + std::ranges::count_if(text, [](char32_t code) { return code > 0xFFFF; }));
}

}  // namespace

void LineEditor::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = DecodeUtf8(text_).size();
}

bool LineEditor::ReadKeyboard(int maxLength) {
  Service<TextInputSwitch>().asked = true;
  const std::u32string before = DecodeUtf8(text_);
  std::u32string line = before;

  // The caret stays between 0 and the line's length, which keeps every erase and insert below in
  // range.
  if (Input::KeyTyped(Key::Left) && caret_ > 0) --caret_;
  if (Input::KeyTyped(Key::Right) && caret_ < line.size()) ++caret_;
  if (Input::KeyTyped(Key::Home)) caret_ = 0;
  if (Input::KeyTyped(Key::End)) caret_ = line.size();
  if (Input::KeyTyped(Key::Backspace) && caret_ > 0) line.erase(--caret_, 1);
  if (Input::KeyTyped(Key::Delete)) line.erase(caret_, 1);
  for (const char32_t code : DecodeUtf8(Input::TypedText())) {
    const bool control = code < U' ' || code == 0x7F;
    // Characters are judged one by one: with a single unit left, an emoji that needs two is
    // skipped, yet an 'a' after it still gets in.
    if (!control && (maxLength <= 0 || Utf16Length(line + code) <= maxLength)) line.insert(caret_++, 1, code);
  }

  // Moving the caret alone does not count as a change.
  if (line == before) return false;
  text_ = EncodeUtf8(line);
  return true;
}

}  // namespace engine
