// A text in a box, which keeps its layout and its quads until something that they depend on changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/text/text_layout.h"

namespace engine {

class TextBlock {
 public:
  void Set(std::string_view text, const TextStyle& style, Vec2 box, TextOrder order = TextOrder::AsGiven);

  const TextLayout& layout();
  // At the style's full size: the width without wrapping, and the height at the box's width.
  Vec2 PreferredSize();

  // `toScreen` starts from the box's bottom-left corner. A coloured span takes only the alpha of `color`.
  void Draw(DrawList& list, const Affine& toScreen, Color color);
  // A blinking bar before the letter of that index.
  void DrawCaret(DrawList& list, const Affine& toScreen, Color color, std::size_t index);

 private:
  struct Piece {
    TexturePtr page;
    Rect area;  // pixels at meshScale_
    Rect uv;
    std::optional<Color> color;
  };

  void BuildMesh(float scale);
  void AddPieces(float outline, Vec2 offset, std::optional<Color> color);

  std::string text_;
  TextStyle style_;
  Vec2 box_{0};
  TextOrder order_ = TextOrder::AsGiven;

  std::optional<TextLayout> layout_;
  std::optional<Vec2> preferredSize_;
  std::vector<Piece> mesh_;
  float meshScale_ = 0;  // 0: there is no mesh
  float lastScale_ = 0;
};

}  // namespace engine
