// The states that every control shows, and buttons, toggles and sliders.
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Pointer events set the hovered and held flags, WantedState turns them into one state, and Show
// moves there by fading, swapping the picture and playing the animation. Buttons, toggles and
// sliders add their actions behind Reacts. State's numeric value indexes both this array and
// colors_, so all three must keep the same order.
constexpr std::array<std::string_view, 4> kStateNames{"Normal", "Highlighted", "Pressed", "Disabled"};
constexpr double kTintFadeSeconds = 0.1;

}  // namespace

void Control::Bind(Binder& bind) {
  bind.Field("interactable", interactable_);
  bind.Field("tint", tints_);
  bind.Field("normal", colors_[0]);
  bind.Field("highlighted", colors_[1]);
  bind.Field("pressed", colors_[2]);
  bind.Field("disabled", colors_[3]);
  bind.Field("highlightedSprite", highlightedSprite_);
  bind.Field("pressedSprite", pressedSprite_);
}

// Worked out from the clock whenever it is asked for, so nothing has to run during a fade. Going
// from highlighted to pressed, 0.05 seconds in, t is 0.5 and red is halfway from 1 to 0.68, at
// 0.84.
Color Control::tint() const {
  if (!tints_) return {};
  const Color& to = colors_[static_cast<std::size_t>(state_)];
  const auto t = static_cast<float>((Clock::UnscaledNow() - fadeStart_) / kTintFadeSeconds);
  if (t >= 1) return to;
  return {std::lerp(fadeFrom_.r, to.r, t), std::lerp(fadeFrom_.g, to.g, t), std::lerp(fadeFrom_.b, to.b, t),
          std::lerp(fadeFrom_.a, to.a, t)};
}

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // A control that is not running just stores the flag; OnEnable shows the matching state later.
  if (running()) Show(WantedState());
}

bool Control::Reacts() const {
  if (!running() || !interactable_) return false;
  for (const Object* above = &object(); above; above = above->parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->running() && !group->interactable) return false;
  }
  return true;
}

void Control::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  Show(WantedState());
}

void Control::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  Show(WantedState());
}

void Control::OnPointerDown(const PointerEvent&) {
  held_ = true;
  Show(WantedState());
}

void Control::OnPointerUp(const PointerEvent&) {
  held_ = false;
  Show(WantedState());
}

void Control::OnEnable() {
  Show(WantedState());
  // Puts the start of the fade so far back that t is past 1, and the state shows at once instead
  // of fading in.
  fadeStart_ = -1;
}

void Control::OnDisable() {
  hovered_ = held_ = false;
  Show(State::Normal);
}

// The control's own flag gives Disabled, but a canvas group that forbids it gives Normal. Held
// without hovered is Normal too: sliding off a pressed button lets it up, and sliding back while
// still holding presses it again.
Control::State Control::WantedState() const {
  if (!interactable_) return State::Disabled;
  if (!hovered_ || !Reacts()) return State::Normal;
  return held_ ? State::Pressed : State::Highlighted;
}

void Control::Show(State state) {
  if (state == state_) return;
  // Must come before fadeStart_ and state_ change, because tint() reads both. Starting from the
  // colour now on show avoids a jump when a fade is interrupted.
  fadeFrom_ = tint();
  fadeStart_ = Clock::UnscaledNow();

  auto* image = object().Get<Image>();
  if (image && (highlightedSprite_ || pressedSprite_)) {
    // The picture is remembered on leaving Normal, so one set in the meantime is what comes back.
    // It is then restored before the others are laid over it, and a pressed control without a
    // pressed picture keeps the highlighted one.
    if (state_ == State::Normal) normalSprite_ = image->sprite;
    if (normalSprite_) image->sprite = normalSprite_;
    if (highlightedSprite_ && (state == State::Highlighted || state == State::Pressed))
      image->sprite = highlightedSprite_;
    if (pressedSprite_ && state == State::Pressed) image->sprite = pressedSprite_;
  }
  state_ = state;

  const std::string_view name = kStateNames[static_cast<std::size_t>(state)];
  if (auto* animator = object().Get<Animator>(); animator && animator->HasState(name)) animator->Play(name);
}

void Button::Bind(Binder& bind) {
  Control::Bind(bind);
  bind.Field("onClick", onClick);
  bind.Field("onPress", onPress);
}

void Button::Click() {
  if (Reacts()) onClick();
}

void Button::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (Reacts()) onPress();
}

void Toggle::Bind(Binder& bind) {
  Control::Bind(bind);
  bind.Field("isOn", isOn_);
  bind.Field("check", check_);
  bind.Field("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  SetOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  isOn_ = on;
  if (check_) check_->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Reacts()) SetOn(!isOn_);
}

void Slider::Bind(Binder& bind) {
  Control::Bind(bind);
  bind.Field("min", min_);
  bind.Field("max", max_);
  bind.Field("value", value_);
  bind.Field("whole", whole_);
  bind.Field("fill", fill_);
  bind.Field("handle", handle_);
  bind.Field("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares the values after clamping, so pushing a slider beyond its end again sends no event.
  if (value_ != before) onValueChanged(value_);
}

// With whole set and a range of 0 to 2, 1.4 becomes 1 and its place 0.5. An empty range puts the
// place at 0 instead of dividing by zero.
void Slider::SetValueWithoutNotify(float value) {
  value_ = std::fmax(min_, std::fmin(whole_ ? std::round(value) : value, max_));
  const float place = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill_) fill_->SetAnchors(fill_->anchorMin(), {place, fill_->anchorMax().y});
  if (handle_) handle_->SetAnchors({place, handle_->anchorMin().y}, {place, handle_->anchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // Moves the handle on the press itself, without waiting for the pointer to travel far enough for
  // a drag.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const UiRect& track = handle_ && handle_->parent() ? *handle_->parent() : UiRect::Of(object());
  const Rect area = track.rect();
  // On a track from -100 with width 200, a pointer at 50 is 0.75 along, which is 1.5 for a range
  // of 0 to 2. A pointer beyond the track overshoots, and SetValue clamps it.
  if (Reacts() && area.width > 0)
    SetValue(std::lerp(min_, max_, (track.ToLocal(event.position).x - area.x) / area.width));
}

}  // namespace engine
