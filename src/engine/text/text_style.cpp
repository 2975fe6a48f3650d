// The scene fields of a text style.
#include "engine/text/text_style.h"

#include <utility>

#include "engine/binder.h"

namespace engine {

// Reads alignments and ties the style's members to their scene fields. An alignment is looked up
// among nine names first, and other text is read as a pair of numbers.
void Parse(std::string_view text, Alignment& value) {
  static constexpr std::pair<std::string_view, Vec2> kNamed[] = {
      {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}},
  };
  for (const auto& [name, point] : kNamed) {
    if (text == name) {
      value = point;
      return;
    }
  }
  // The cast picks the overload for Vec2; without it this function would call itself endlessly.
  Parse(text, static_cast<Vec2&>(value));
}

// A new member needs its line here to become a scene field.
void TextStyle::Bind(Binder& bind) {
  bind.Field("size", size);
  bind.Field("minSize", minSize);
  bind.Field("bold", bold);
  bind.Field("italic", italic);
  bind.Field("align", align);
  bind.Field("wrap", wrap);
  bind.Field("rich", rich);
  bind.Field("lineSpacing", lineSpacing);
  bind.Field("outline", outline);
  bind.Field("outlineColor", outlineColor);
  bind.Field("shadow", shadow);
  bind.Field("shadowColor", shadowColor);
}

}  // namespace engine
