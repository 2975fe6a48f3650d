// A choice from a list that unfolds below it.
//
//   <Dropdown caption="Caption" list="DropdownList" item="DropdownItem" onValueChanged="Menu.OnChosen"/>
//
// `list` is a template that holds a ScrollView; it is given the dropdown's width and keeps its own height. `item` is
// a template that holds a Button and a Label; one for each option is made in the scroll view's content.
#pragma once

#include <string>
#include <vector>

#include "engine/scenes.h"
#include "engine/ui/controls.h"

namespace engine {

class Label;

class Dropdown final : public Control {
 public:
  void Bind(Binder& bind) override;

  const std::vector<std::string>& options() const { return options_; }
  // Selects the first, without an event.
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // Empty when there are no options.
  std::string selectedText() const;
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool isOpen() const { return static_cast<bool>(popup_); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

  Event<int> onValueChanged;

 private:
  void OnDisable() override;

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Label> caption_;
  Template list_, item_;
  Handle<Object> popup_;
};

}  // namespace engine
