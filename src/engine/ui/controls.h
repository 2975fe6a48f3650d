// Buttons, toggles and sliders. A control is hit through the graphics on and below its object.
#pragma once

#include <array>

#include "engine/event.h"
#include "engine/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

class UiRect;

// Shows its state in three ways. It tints everything on and below its object (fields normal, highlighted, pressed and
// disabled; tint="false" for none). It swaps its own Image's picture (highlightedSprite, pressedSprite). And an
// Animator on its object plays the state "Normal", "Highlighted", "Pressed" or "Disabled", if it has one of that name.
// interactable="false" shows it as disabled; a control that is not enabled shows nothing. Neither reacts.
class Control : public Component, public PointerHandler, public Tinter {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  void Bind(Binder& bind) override;
  Color tint() const override;

  State state() const { return state_; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Running and interactable, with no canvas group above that forbids it.
  bool Reacts() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  State WantedState() const;
  void Show(State state);

  bool interactable_ = true;
  bool tints_ = true;
  std::array<Color, 4> colors_{
      {{0.88F, 0.88F, 0.88F, 1}, {1, 1, 1, 1}, {0.68F, 0.68F, 0.68F, 1}, {0.6F, 0.6F, 0.6F, 0.55F}}};
  TexturePtr normalSprite_, highlightedSprite_, pressedSprite_;
  State state_ = State::Normal;
  bool hovered_ = false;
  bool held_ = false;
  Color fadeFrom_;
  double fadeStart_ = -1;
};

// <Button onClick="Menu.OnPlay" onPress="Panel.MoveScrollRect(-900)"/>
class Button final : public Control {
 public:
  void Bind(Binder& bind) override;
  // As a click would; nothing unless it reacts.
  void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Event<> onClick;
  Event<> onPress;  // as soon as the pointer goes down
};

// <Toggle isOn="true" check="Tick" onValueChanged="OnActivate"/>: `check` is the object that shows while it is on.
class Toggle final : public Control {
 public:
  void Bind(Binder& bind) override;

  bool isOn() const { return isOn_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 private:
  void OnCreate() override { SetOnWithoutNotify(isOn_); }

  bool isOn_ = false;
  Handle<Object> check_;
};

// <Slider min="0" max="2" value="1" whole="true" fill="Fill" handle="Handle" onValueChanged="OnModeChange"/>
// Horizontal. It sets the handle's horizontal anchors, and the fill's right one, to the value's place; the handle's
// parent is the track.
class Slider final : public Control, public DragHandler {
 public:
  void Bind(Binder& bind) override;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

 private:
  void OnCreate() override { SetValueWithoutNotify(value_); }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Handle<UiRect> fill_, handle_;
};

}  // namespace engine
