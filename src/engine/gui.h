// The immediate-mode GUI: components call these from OnGui, once a frame, and the result is drawn over everything.
// Unlike elsewhere, rectangles are in screen pixels with y running down from the top-left corner.
#pragma once

#include <string>
#include <string_view>

#include "engine/edges.h"
#include "engine/text/text_style.h"
#include "engine/texture.h"

namespace engine {

// Scene fields: background, hoverBackground, color, padding and those of TextStyle. A component with one style passes
// its own binder to Bind.
struct GuiStyle {
  TexturePtr background;
  TexturePtr hoverBackground;  // a button's, under the pointer
  Color color;                 // of the text
  Edges padding;               // around the text; a slider's thumb is as wide as its left and right padding together
  TextStyle text{.rich = false};

  void Bind(Binder& bind);
};

// In a scene, child elements of its component: <Slider background="..."/>, <Thumb .../> and <TextField .../>.
struct GuiSkin {
  GuiStyle slider;
  GuiStyle thumb;
  GuiStyle textField;

  void Bind(Binder& bind);
};

class Gui {
 public:
  // For the calls that follow in this frame: a lower depth is drawn on top.
  static void SetDepth(int depth);

  // `uv` is in fractions from the texture's top-left corner. Nothing is drawn without a texture.
  static void DrawTexture(const Rect& area, const TexturePtr& texture, const Rect& uv = {0, 0, 1, 1});
  static void Label(const Rect& area, std::string_view text, const GuiStyle& style);
  // True in the frame in which a press that began on it is released on it.
  static bool Button(const Rect& area, std::string_view text, const GuiStyle& style);
  // Answers the new value.
  static float HorizontalSlider(const Rect& area, float value, float left, float right, const GuiSkin& skin);
  // Answers the new text. Only the field whose name has the focus takes keys; a press on a field gives it the focus.
  static std::string TextField(std::string_view name, const Rect& area, std::string_view text, int maxLength,
                               const GuiSkin& skin);
  static void Focus(std::string_view name);
};

}  // namespace engine
