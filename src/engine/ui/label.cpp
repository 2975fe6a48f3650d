// A text block on an interface rectangle, and its binding to a text key.
#include "engine/ui/label.h"

#include <utility>

#include "engine/binder.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/text/text_block.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Label::Label() : block_(std::make_unique<TextBlock>()) { raycastTarget = false; }
// Defined here, where TextBlock is complete; the header only declares it, and unique_ptr needs the
// whole type to delete it.
Label::~Label() = default;

void Label::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("text", text_);
  bind.Field("key", key_);
  style_.Bind(bind);
}

// A bound label looks its text up on the first read after the localization's revision has changed.
// The new revision is stored even if the key has no text, so the warning comes once for each
// revision and not at every read.
const std::string& Label::text() const {
  if (key_.empty()) return text_;
  if (const int revision = Localization::Revision(); std::exchange(textRevision_, revision) != revision) {
    const std::optional<std::string> found = Localization::LogicalText(key_);
    if (!found) log::Warning("The key '{}' of {} has no text", key_, object().path());
    text_ = found.value_or("");
  }
  return text_;
}

void Label::SetText(std::string text) {
  // A bound label goes on even if the text is equal, because its key still has to be dropped.
  if (key_.empty() && text == text_) return;
  key_.clear();
  text_ = std::move(text);
  InvalidateLayout();
}

void Label::SetKey(std::string key) {
  if (!key.empty() && key == key_) return;
  SetText("");
  key_ = std::move(key);
  // Forces a lookup at the next read. Without it, a new key set under an unchanged revision would
  // leave the text empty.
  textRevision_ = -1;
  InvalidateLayout();
}

void Label::SetStyle(const TextStyle& style) {
  // exchange stores the new style and returns the old one for the comparison, so setting an equal
  // style causes no new layout.
  if (std::exchange(style_, style) != style_) InvalidateLayout();
}

void Label::SetFontSize(float size) {
  if (std::exchange(style_.size, size) != size) InvalidateLayout();
}

Vec2 Label::PreferredSize() const { return Typeset(rect().size()).PreferredSize(); }

bool Label::IsClipped() const { return Typeset(rect().size()).layout().clipped; }

// Measuring and drawing share this one block, and each call sets it anew for its own box; use the
// result before the next call. Text found by key is in logical order, text set directly is taken
// as given.
TextBlock& Label::Typeset(Vec2 box) const {
  block_->Set(text(), style_, box, key_.empty() ? TextOrder::AsGiven : TextOrder::Logical);
  return *block_;
}

void Label::Draw(DrawList& list, const Rect& area, Color color) {
  // The block starts at its own origin, so that is moved to the area's lower corner.
  const Affine toScreen = object().toWorld() * Affine{.origin = area.min()};
  TextBlock& block = Typeset(area.size());
  block.Draw(list, toScreen, color);
  if (caret) block.DrawCaret(list, toScreen, color, *caret);
}

}  // namespace engine
