// A line editor shown by a label.
#include "engine/ui/input_field.h"

#include "engine/binder.h"
#include "engine/input.h"
#include "engine/ui/label.h"

namespace engine {

void InputField::Bind(Binder& bind) {
  Control::Bind(bind);
  bind.Field("label", label_);
  bind.Field("placeholder", placeholder_);
  bind.Field("maxLength", maxLength_);
  bind.Field("focused", focused_);
  bind.Field("onValueChanged", onValueChanged);
}

// An equal text returns early and raises nothing. Otherwise the label is brought up to date before
// the handlers run.
void InputField::SetText(std::string text) {
  if (text == editor_.text()) return;
  editor_.SetText(std::move(text));
  Show();
  onValueChanged(editor_.text());
}

void InputField::SetFocused(bool focused) {
  focused_ = focused;
  Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (Reacts()) SetFocused(true);
}

void InputField::OnCreate() {
  // Typed characters have to appear as they are and on one line, whatever style the scene gave the
  // label.
  TextStyle style = label_->style();
  style.rich = style.wrap = false;
  label_->SetStyle(style);
  Show();
}

void InputField::Update() {
  if (!focused_) return;
  // Pointer events come before the updates, so a press on this field has already made its state
  // Pressed. A button that goes down in any other state was pressed elsewhere.
  if (!interactable() || (Input::ButtonDown(kLeftButton) && state() != State::Pressed)) {
    SetFocused(false);
    return;
  }
  const bool changed = editor_.ReadKeyboard(maxLength_);
  // Runs even without a change of text, because the caret may have moved.
  Show();
  if (changed) onValueChanged(editor_.text());
}

void InputField::Show() {
  label_->SetText(editor_.text());
  label_->caret = focused_ ? std::optional(editor_.caret()) : std::nullopt;
  if (placeholder_) placeholder_->SetActive(editor_.text().empty());
}

}  // namespace engine
