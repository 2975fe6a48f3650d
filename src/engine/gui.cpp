// The immediate-mode widgets act on the input at once, and record what to draw for the end of the frame.
#include "engine/gui.h"

#include <algorithm>
#include <optional>

#include "engine/application.h"
#include "engine/binder.h"
#include "engine/text/line_editor.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

// A picture, a text, or both. Areas have y up from here on.
struct Item {
  int depth = 0;
  Rect area;
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
  // An index into GuiFrame::blocks and not a pointer, because that vector may move its elements as
  // it grows.
  std::optional<std::size_t> block;
  Vec2 textCorner{0};
  Color textColor;
  // Set only for the text field that has the focus.
  std::optional<std::size_t> caret;
};

struct GuiFrame {
  // The hooks capture this, so the object must stay where it is for as long as they can be called.
  // Begin also runs at once, so that a press in the frame of the first use is noticed before the
  // next BeforeGui.
  GuiFrame() {
    Application::Current().OnPhase(Phase::BeforeGui, [this] { Begin(); });
    Application::Current().OnOverlay([this](DrawList& list) { Draw(list); });
    Begin();
  }

  void Begin() {
    items.clear();
    blocksUsed = 0;
    depth = 0;
    // The press outlives the release by design of the second test: it is set in the frame of the
    // down, kept while held, still there in the frame of the up, where Button needs it, and
    // cleared in the next.
    if (Input::ButtonDown(kLeftButton)) {
      press = Input::PointerPosition();
    } else if (!Input::ButtonHeld(kLeftButton) && !Input::ButtonUp(kLeftButton)) {
      press.reset();
    }
  }

  void Draw(DrawList& list) {
    // Higher depths come first and are covered by lower ones. The sort must be stable, because
    // widgets of equal depth are drawn in the order of their calls, such as a slider's thumb over
    // its track.
    std::ranges::stable_sort(items, std::greater{}, &Item::depth);
    for (const Item& item : items) {
      if (item.texture) list.Add(item.texture, Quad::Over(item.area, {}, {}, item.uv));
      if (!item.block) continue;
      const Affine place{.origin = item.textCorner};
      blocks[*item.block].Draw(list, place, item.textColor);
      if (item.caret) blocks[*item.block].DrawCaret(list, place, item.textColor, *item.caret);
    }
  }

  Item& AddPicture(const Rect& area, TexturePtr texture) {
    // The reference lets the caller amend the recorded item, but holds only until the next item is
    // added.
    return items.emplace_back(Item{.depth = depth, .area = area, .texture = std::move(texture)});
  }

  // Widgets come in the same order in every frame, so each finds its own block again, already laid out.
  Item& AddText(const Rect& area, std::string_view text, const GuiStyle& style) {
    // The pool only grows: Begin sets blocksUsed back to 0 and leaves the blocks themselves in
    // place.
    if (blocksUsed == blocks.size()) blocks.emplace_back();
    const Rect inside = style.padding.Inside(area);
    blocks[blocksUsed].Set(text, style.text, inside.size());
    Item& item = AddPicture(area, style.background);
    item.block = blocksUsed++;
    item.textCorner = inside.min();
    item.textColor = style.color;
    return item;
  }

  // The area must already be flipped, since the press is stored with y up. It tests where the
  // press began, not where the pointer is now.
  bool PressedIn(const Rect& area) const { return press && area.Contains(*press); }

  std::vector<Item> items;
  std::vector<TextBlock> blocks;
  std::size_t blocksUsed = 0;
  int depth = 0;
  std::optional<Vec2> press;  // where the button went down, until the frame after its release
  std::string focus;
  LineEditor editor;
};

// Turns y from down to up and moves the corner to the other edge: on a screen 600 high, y 10 with
// height 30 becomes 600 - 10 - 30 = 560.
Rect Flipped(const Rect& area) { return {area.x, Screen::Size().y - area.y - area.height, area.width, area.height}; }

}  // namespace

void GuiStyle::Bind(Binder& bind) {
  bind.Field("background", background);
  bind.Field("hoverBackground", hoverBackground);
  bind.Field("color", color);
  bind.Field("padding", padding);
  // The text style reads from the same binder, so its fields stand beside the four above.
  text.Bind(bind);
}

void GuiSkin::Bind(Binder& bind) {
  bind.Children("Slider", [this](Binder& style) { slider.Bind(style); });
  bind.Children("Thumb", [this](Binder& style) { thumb.Bind(style); });
  bind.Children("TextField", [this](Binder& style) { textField.Bind(style); });
}

// Holds until the next call or until Begin sets it back to 0.
void Gui::SetDepth(int depth) { Service<GuiFrame>().depth = depth; }

void Gui::DrawTexture(const Rect& area, const TexturePtr& texture, const Rect& uv) {
  Service<GuiFrame>().AddPicture(Flipped(area), texture).uv = uv;
}

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
  Service<GuiFrame>().AddText(Flipped(area), text, style);
}

bool Gui::Button(const Rect& area, std::string_view text, const GuiStyle& style) {
  auto& frame = Service<GuiFrame>();
  Item& item = frame.AddText(Flipped(area), text, style);
  const bool over = item.area.Contains(Input::PointerPosition());
  if (over && style.hoverBackground) item.texture = style.hoverBackground;
  // All three must hold: a press that slides in from elsewhere does not count, while one that
  // leaves the button and comes back before the release does.
  return over && Input::ButtonUp(kLeftButton) && frame.PressedIn(item.area);
}

float Gui::HorizontalSlider(const Rect& area, float value, float left, float right, const GuiSkin& skin) {
  auto& frame = Service<GuiFrame>();
  const Rect track = Flipped(area);
  const float padding = skin.thumb.padding.total().x;
  const float thumbWidth = padding > 0 ? padding : track.height;
  const float travel = track.width - thumbWidth;

  // Equal ends would divide by zero. A left end greater than the right one works too, as both
  // differences then change sign. The clamp moves only the thumb; without a press, a value out of
  // range is returned as it came.
  float place = left == right ? 0 : std::clamp((value - left) / (right - left), 0.F, 1.F);
  // As the test looks at the start of the press, a drag goes on when the pointer leaves the track.
  if (frame.PressedIn(track) && travel > 0) {
    // Half the thumb is taken off so that its middle follows the pointer. With a track of 200 and
    // a thumb of 20, travel is 180; a pointer 100 from the track's left gives (100 - 10) / 180 =
    // 0.5, which is 5 on a scale from 0 to 10.
    place = std::clamp((Input::PointerPosition().x - track.x - thumbWidth / 2) / travel, 0.F, 1.F);
    value = left + (right - left) * place;
  }
  frame.AddPicture(track, skin.slider.background);
  frame.AddPicture({track.x + travel * place, track.y, thumbWidth, track.height}, skin.thumb.background);
  return value;
}

std::string Gui::TextField(std::string_view name, const Rect& area, std::string_view text, int maxLength,
                           const GuiSkin& skin) {
  auto& frame = Service<GuiFrame>();
  if (frame.PressedIn(Flipped(area))) frame.focus = name;
  if (frame.focus != name) {
    frame.AddText(Flipped(area), text, skin.textField);
    return std::string(text);
  }
  // One editor serves all fields, so it is reloaded when the focus has moved to a field with other
  // text or the caller has changed the text. The caller has to pass the returned text in again
  // next frame, or this line undoes the edit.
  if (frame.editor.text() != text) frame.editor.SetText(std::string(text));
  frame.editor.ReadKeyboard(maxLength);
  frame.AddText(Flipped(area), frame.editor.text(), skin.textField).caret = frame.editor.caret();
  return frame.editor.text();
}

void Gui::Focus(std::string_view name) { Service<GuiFrame>().focus = name; }

}  // namespace engine
