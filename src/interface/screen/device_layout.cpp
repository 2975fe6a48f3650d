// Adapting objects to the kind of device.
#include "interface/screen/device_layout.h"

#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace interface {

using bridge::Global;
using engine::Screen;
using engine::UiRect;

// Each component here copies its bound fields, then adjusts its own object once: most of them in
// OnCreate, the margin pusher in Start, where it looks up the enclosing canvas. Where the kind of
// device matters, Global::IsMobileDevice decides. SetEnabled(false) ends a component's work but
// leaves its change in place. No state passes between the components.
void MobileEnabler::Bind(Binder& bind) {
  bind.Field("enabledOnMobile", enabledOnMobile);
  bind.Field("enabledOnNonMobile", enabledOnNonMobile);
  bind.Field("hideOnly", hideOnly);
}

void MobileEnabler::OnCreate() {
  // The device picks which flag counts, and the other is ignored. With only `enabledOnMobile` set,
  // a phone keeps the object and a desktop loses it; with neither set, it goes on both.
  if (Global::IsMobileDevice() ? enabledOnMobile : enabledOnNonMobile) {
    SetEnabled(false);
  } else if (hideOnly) {
    object().SetActive(false);
  } else {
    object().Destroy();
  }
}

void MobileFontScaler::Bind(Binder& bind) { bind.Field("mobileFontSize", mobileFontSize); }

void MobileFontScaler::OnCreate() {
  if (!Global::IsMobileDevice()) return;
  if (auto* label = object().Get<engine::Label>()) label->SetFontSize(mobileFontSize);
  SetEnabled(false);
}

void MobilePivot::Bind(Binder& bind) { bind.Field("pivot", pivot); }

void MobilePivot::OnCreate() {
  if (!Global::IsMobileDevice()) return;
  UiRect::Of(object()).SetPivot(pivot);
  SetEnabled(false);
}

void MobileScaler::Bind(Binder& bind) {
  bind.Field("scale", scale);
  bind.Field("androidScaleOverride", androidScaleOverride);
}

void MobileScaler::OnCreate() {
  if (!Global::IsMobileDevice()) return;
  // This multiplies the scale that the object already has, so a second run would compound it: 1.5
  // with a factor of 1.2 becomes 1.8. An override of zero or less counts as unset.
  object().SetLocalScale(object().localScale() * (androidScaleOverride > 0 ? androidScaleOverride : scale));
  SetEnabled(false);
}

void MobileSafeAreaButtonPusher::Bind(Binder& bind) {
  bind.Field("top", top);
  bind.Field("left", left);
  bind.Field("right", right);
  bind.Field("bottom", bottom);
}

void MobileSafeAreaButtonPusher::Start() {
  const auto* canvas = object().GetInParents<engine::Canvas>();
  if (canvas && Global::IsMobileDevice()) {
    const engine::Rect safe = Global::GetScreenSafeArea();
    // The margins are in screen pixels, and the sign of a factor gives the direction: a positive
    // `left` pushes right, while moving inwards from the right edge takes a negative `right`.
    // Dividing by the screen and multiplying by the canvas converts the units: a left margin of
    // 100 on a screen 2000 wide, with a canvas 1000 wide and `left` at 1, moves the object by 50.
    const Vec2 push = safe.min() * Vec2(left, bottom) + (Screen::Size() - safe.max()) * Vec2(right, top);
    object().SetLocalPosition({Vec2(object().localPosition()) + canvas->size() * push / Screen::Size(), 0});
  }
  SetEnabled(false);
}

void PlatformEnabler::Bind(Binder& bind) {
  bind.Field("iOS", iOS);
  bind.Field("AppleTV", AppleTV);
  bind.Field("Android", Android);
  bind.Field("UWP", UWP);
  bind.Field("Desktop", Desktop);
}

void PlatformEnabler::OnCreate() {
  if (Android) {
    SetEnabled(false);
  } else {
    object().Destroy();
  }
}

void PlatformMover::Bind(Binder& bind) {
  bind.Field("iOS_Mobile", iOS_Mobile);
  bind.Field("iOS_Tablet", iOS_Tablet);
  bind.Field("Android_Mobile", Android_Mobile);
  bind.Field("Android_Tablet", Android_Tablet);
  bind.Field("AppleTV", AppleTV);
  bind.Field("Android", Android);
  bind.Field("UWP", UWP);
  bind.Field("Desktop", Desktop);
  bind.Field("delta", delta);
}

void PlatformMover::OnCreate() {
  // Whatever is not a mobile device, a desktop included, goes by the tablet flag.
  if (Global::IsMobileDevice() ? Android_Mobile : Android_Tablet) {
    UiRect& rect = UiRect::Of(object());
    rect.SetAnchoredPosition(rect.anchoredPosition() + delta);
  }
  SetEnabled(false);
}

void MultiTouchSimulator::Bind(Binder& bind) {
  bind.Field("primaryTouch", primaryTouch);
  bind.Field("secondaryTouch", secondaryTouch);
}

void MultiTouchSimulator::ResetCenterPoint() { centerPoint = Screen::Size() / 2.F; }

void MultiTouchSimulator::OnCreate() {
  primaryTouch->SetEnabled(false);
  secondaryTouch->SetEnabled(false);
  prevMousePosition = engine::Input::PointerPosition();
  ResetCenterPoint();
  SetEnabled(false);
}

void SafeAreaHelper::Bind(Binder& bind) {
  bind.Field("helperEnabled", helperEnabled);
  bind.Field("bottom", bottom);
  bind.Field("left", left);
  bind.Field("right", right);
}

void SafeAreaHelper::OnCreate() { object().Destroy(); }

}  // namespace interface
