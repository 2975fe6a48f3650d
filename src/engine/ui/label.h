// Text in the interface, sharp at any scale.
//
//   <Label key="ui_hint" size="20" color="#f2dfb0" shadow="0 -1"/>       bound to a text key: follows the language
//   <Label text="3 / 4" align="bottom-right" bold="true" outline="1.5"/>
//   <Label size="26" minSize="16" rich="false" raycast="true"/>
//
// The fields are those of TextStyle and Graphic. A label lets the pointer through unless raycast="true".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextBlock;

class Label final : public Graphic {
 public:
  Label();
  ~Label() override;
  void Bind(Binder& bind) override;
  void Draw(DrawList& list, const Rect& area, Color color) override;

  const std::string& text() const;
  // Ends a binding to a key.
  void SetText(std::string text);
  const std::string& key() const { return key_; }
  // An empty key empties the label; so does, with a warning, a key without a text.
  void SetKey(std::string key);

  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);

  // The width of the text when it is not wrapped, and its height at the label's present width.
  Vec2 PreferredSize() const;
  // Whether the text, shrunk as far as it may, still overflows the rectangle or has to break inside a word.
  bool IsClipped() const;

  // The number of characters before a blinking caret; for input fields.
  std::optional<std::size_t> caret;

 private:
  TextBlock& Typeset(Vec2 box) const;

  std::string key_;
  mutable std::string text_;
  mutable int textRevision_ = -1;  // of the localization, when a bound text was looked up
  TextStyle style_;
  std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
