// The immediate-mode widgets of the built-in interface.
#include "media/widgets.h"

#include "engine/input.h"
#include "media/sprite_manager.h"

namespace media {
namespace {

using engine::Gui;

// Draws each widget from its fields in every interface pass and writes the outcome back for the
// owner to poll. A button's press lasts until the next pass, whereas ok and cancel stay set until
// cleared.
constexpr int kDepth = 10;  // under the cursor
constexpr std::string_view kNameField = "PNTF";

}  // namespace

void GuiLabel::OnGui() {
  if (!SM::GC() || SM::GC()->IsOldGuiDisabled()) return;
  Gui::SetDepth(kDepth);
  Gui::Label(labelrect, labelstring, LabelStyle);
}

void GuiButton::OnGui() {
  Gui::SetDepth(kDepth);
  btnpress = Gui::Button(rect, text, style);
}

void GuiHSlider::OnGui() {
  Gui::SetDepth(kDepth);
  hsoldvalue = hsvalue;
  hsvalue = Gui::HorizontalSlider(hsrect, hsvalue, 0, 1, HSSkin);
}

void PlayerNameTextField::OnGui() {
  Gui::SetDepth(kDepth);
  Gui::Focus(kNameField);
  tfstring = Gui::TextField(kNameField, tfrect, tfstring, maxlen, TFSkin);
  // Escape is tested first, so releasing both keys together only cancels.
  if (engine::Input::KeyUp(engine::Key::Escape)) {
    cancel = true;
  } else if (engine::Input::KeyUp(engine::Key::Return)) {
    ok = true;
  }
}

}  // namespace media
