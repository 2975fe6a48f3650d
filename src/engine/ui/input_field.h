// One line of text that the player types.
//
//   <InputField label="Text" placeholder="Hint" maxLength="15" focused="true" onValueChanged="Dialog.Validate"/>
//
// A press on it gives it the keyboard, a press elsewhere takes that away. `placeholder` is an object that shows while
// the field is empty. The label is set to plain, unwrapped text; give it a minSize so that long entries fit.
#pragma once

#include <string>

#include "engine/text/line_editor.h"
#include "engine/ui/controls.h"

namespace engine {

class Label;

class InputField final : public Control {
 public:
  void Bind(Binder& bind) override;

  const std::string& text() const { return editor_.text(); }
  // Raises onValueChanged if that changes it.
  void SetText(std::string text);
  bool focused() const { return focused_; }
  void SetFocused(bool focused);

  void OnPointerDown(const PointerEvent& event) override;

  Event<std::string> onValueChanged;

 private:
  void OnCreate() override;
  void Update() override;
  void Show();

  LineEditor editor_;
  int maxLength_ = 0;  // 0: no limit
  bool focused_ = false;
  Handle<Label> label_;
  Handle<Object> placeholder_;
};

}  // namespace engine
