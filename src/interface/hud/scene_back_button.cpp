// The strip along the picture's lower edge.
#include "interface/hud/scene_back_button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "bridge/input_mode_controller.h"
#include "bridge/input_wrapper.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/find.h"
#include "engine/required.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "interface/hud/panels.h"
#include "interface/screen/scene_root.h"

namespace interface {
namespace {

using bridge::InputModeController;
using bridge::InputWrapper;
using engine::Color;
using engine::Screen;

constexpr float kFadesPerSecond = 5;
// A finger that leaves the screen within this fraction of its bottom edge has swiped back.
constexpr float kSwipeBand = 0.05F;

// The four channels move alike, alpha included, so a blend towards transparent also fades the
// strip out.
Color Blend(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

}  // namespace

void SceneBackButton::Bind(Binder& bind) {
  bind.Field("game", game);
  bind.Field("bottomUI", bottomUI);
  bind.Field("hoverColor", hoverColor);
  bind.Field("pressedColor", pressedColor);
  bind.Field("clickEvent", clickEvent);
}

// Keeps the image for the other methods, which use image_ without a check; an object without an
// Image cannot work here.
void SceneBackButton::OnCreate() { image_ = &Required<engine::Image>(object()); }

void SceneBackButton::Update() {
  if (!game) return;
  LayOut();
  // A finger that lifts may leave the pointer flag set, so under touch the strip also needs a
  // single finger on the screen to count as hot.
  const bool hot =
      mouseOverBackButton && allowed && (!InputModeController::IsTouch() || InputWrapper::IsSingleTouchDown());
  // Clearing the override also resets the cursor's shape, so it is done only once.
  if (std::exchange(ownsCursor_, hot) || hot) game->OverrideCursorForNextFrame(hot ? CURSOR_BACK : -1);
  Light(hot);
  // While the panel is up on a mobile device, the strip stops being a raycast target and leaves
  // the pointer to what else lies there.
  image_->raycastTarget = !IsBehindPanel();
  // Runs after Light, so the alpha that it tests is the one of this frame.
  UpdateTouchDragActivate();
}

bool SceneBackButton::GetVariableParams(float& left, float& right) {
  const auto overrides = engine::FindFirst<SceneAspectOverrides>();
  // Negative factors count as 0, so a location can shorten the strip but not lengthen it.
  left = overrides ? std::max(overrides->SceneBackButtonLeftFactor, 0.F) : 0;
  right = overrides ? std::max(overrides->SceneBackButtonRightFactor, 0.F) : 0;
  return static_cast<bool>(overrides);
}

void SceneBackButton::LayOut() {
  const float aspect = Screen::Size().x / Screen::Size().y;
  // The work is done only when the aspect changes. OnGameSceneLoadCompleted sets prevAspect to 0,
  // which no real screen has, and so makes the next Update read the new scene's factors.
  if (std::exchange(prevAspect, aspect) == aspect) return;
  float left = 0;
  float right = 0;
  GetVariableParams(left, right);
  auto& rect = engine::UiRect::Of(object());
  // Not of the present width, or the strip would change with every layout.
  const float fullWidth = rect.size().x - rect.sizeDelta().x;
  // With factors 0.1 and 0.05 and a full width of 1000, the offsets become 100 and -50. That takes
  // 150 off both size and sizeDelta, so their difference is still 1000 the next time.
  rect.SetOffsets({left * fullWidth, rect.offsetMin().y}, {-right * fullWidth, rect.offsetMax().y});
}

void SceneBackButton::Light(bool hot) {
  if (hot && engine::Input::ButtonHeld(engine::kLeftButton)) {
    image_->color = pressedColor;
    // Drops a running fade, so the first frame after the press starts a new one from the pressed
    // colour.
    lerpT = -1;
    return;
  }
  // A target is chosen only between fades. A pointer that leaves halfway lets the strip finish
  // lighting up before it goes dark.
  if (lerpT < 0) {
    startColor = image_->color;
    targetColor = hot ? hoverColor : Color{0, 0, 0, 0};
    lerpT = 0;
  }
  lerpT += kFadesPerSecond * engine::Clock::Delta();
  // The cap lands the last step on the target: at 60 frames a second lerpT grows by about 0.083,
  // and 1.03 would overshoot.
  image_->color = Blend(startColor, targetColor, std::min(lerpT, 1.F));
  if (lerpT >= 1) lerpT = -1;
}

void SceneBackButton::UpdateTouchDragActivate() {
  if (!InputModeController::IsTouch()) return;
  const int touches = InputWrapper::GetTouchCount();
  // Only a step from exactly one finger to none counts; two fingers that lift in the same frame do
  // nothing.
  const bool lifted = std::exchange(prevTouchCount, touches) == 1 && touches == 0;
  // In the frame of the lift there is no touch left to ask, so the last position of the single
  // finger is kept.
  if (touches == 1) prevPointerY = InputWrapper::GetTouches().front().position.y;
  // On a screen 1080 pixels high the finger must have been below 54. The strip has only begun to
  // fade in this frame, so its alpha still tells whether it was lit.
  if (lifted && prevPointerY < kSwipeBand * Screen::Size().y && image_->color.a > 0) clickEvent();
}

bool SceneBackButton::IsBehindPanel() const { return bridge::Global::IsMobileDevice() && bottomUI->IsVisible(); }

void SceneBackButton::OnPointerEnter(const engine::PointerEvent&) { mouseOverBackButton = !IsBehindPanel(); }

void SceneBackButton::OnPointerClick(const engine::PointerEvent&) {
  // Where the location does not allow going back, the strip fades to alpha 0, and this test then
  // turns the click away.
  if (image_->color.a > 0) clickEvent();
}

void SceneBackButton::OnSwitchedToRegularLocation(int locationIndex) {
  // The flag must not outlive the location under touch, or the next finger anywhere on the screen
  // would light the strip.
  if (InputModeController::IsTouch()) mouseOverBackButton = false;
  UpdateVisibility(locationIndex);
}

void SceneBackButton::UpdateVisibility(int locationIndex) { allowed = game->IsBackButtonAvailable(locationIndex); }

}  // namespace interface
