// Fitting the game's picture to the screen.
#include "interface/screen/scene_root.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "bridge/listeners.h"
#include "engine/binder.h"
#include "engine/camera.h"
#include "engine/find.h"
#include "engine/screen.h"
#include "interface/design_space.h"

namespace interface {
namespace {

using bridge::Global;
using engine::Screen;

// Stands for every hidden-object scene where a location number is expected.
constexpr int kHiddenObjectScene = 1000;

}  // namespace

// Turns the screen's size and safe area into scales and positions for the nested objects that
// carry the picture. SceneRootSafeAreaController works from the safe area, and its
// GetVirtualScreenAspect supplies the aspect from which SceneRootAspectController derives the
// picture's growth. SceneAspectOverrides can replace that growth's pivot and limit; the notice
// sent at its creation clears the remembered aspect, so the next Update recalculates with the new
// values. PictureWidthLimiter measures the resulting transforms in LateUpdate and corrects the
// width.
void SceneAspectOverrides::Bind(Binder& bind) {
  bind.Field("MaxAspectRatioOverride", MaxAspectRatioOverride);
  bind.Field("AspectRatioPivotOverride", AspectRatioPivotOverride);
  bind.Field("SceneBackButtonLeftFactor", SceneBackButtonLeftFactor);
  bind.Field("SceneBackButtonRightFactor", SceneBackButtonRightFactor);
}

void SceneAspectOverrides::OnCreate() { bridge::Broadcast(&bridge::IGameListener::OnGameSceneLoadCompleted); }

void SceneRootSafeAreaController::Bind(Binder& bind) {
  bind.Field("xRange", xRange);
  bind.Field("yRange", yRange);
  bind.Field("mobileScale", mobileScale);
  bind.Field("mobileYRange", mobileYRange);
  bind.Field("mobileScalingEnabled", mobileScalingEnabled);
  bind.Field("game", game);
}

bool SceneRootSafeAreaController::ScalesForMobile() const { return mobileScalingEnabled && Global::IsMobileDevice(); }

float SceneRootSafeAreaController::GetVirtualScreenAspect() const {
  const engine::Rect safe = Global::GetScreenSafeArea();
  // The stretch counts as extra height: a safe area of 2000 by 1000 with a `mobileScale` of 1.25
  // gives 2000 / 1250 = 1.6 instead of 2.
  return safe.width / (safe.height * (ScalesForMobile() ? mobileScale : 1));
}

void SceneRootSafeAreaController::Update() {
  if (!game) return;
  const engine::Rect safe = Global::GetScreenSafeArea();
  const float aspect = safe.width / safe.height;
  const int location = game->IsHogSceneActive() ? kHiddenObjectScene : game->GetCurrentLocationIndex();
  // The location matters too, since hidden-object scenes are not stretched. They share one number,
  // so going from one to another recalculates nothing.
  if (aspect == prevAspect && location == prevLoc) return;
  prevAspect = aspect;
  prevLoc = location;

  Vec2 scale = safe.size() / Screen::Size();
  // Both values are fractions of the screen: a safe area from 100 to 1900 on a width of 2000 gives
  // a scale of 0.9 and an offset of 0.05 times `xRange`.
  Vec2 position = safe.min() / Screen::Size() * Vec2(xRange, yRange);
  if (ScalesForMobile() && location != kHiddenObjectScene) {
    scale.y *= mobileScale;
    // `scale.y` already includes `mobileScale` here, so swapping these two lines would shorten the
    // offset.
    position.y += scale.y * mobileYRange;
  }
  object().SetLocalScale({scale, 1});
  object().SetLocalPosition({position, 0});
}

void PictureWidthLimiter::Bind(Binder& bind) {
  bind.Field("camera", camera_);
  bind.Field("picture", picture_);
  bind.Field("mobileMaxWidth", mobileMaxWidth_);
}

void PictureWidthLimiter::LateUpdate() {
  const engine::Affine toScreen = camera_->WorldToScreen();
  // The width is measured at the parent, which leaves out this object's own scale; otherwise each
  // frame's result would feed into the next.
  const float unitWidth = (toScreen * object().parent()->toWorld()).xAxis.x;
  const float unitHeight = std::abs((toScreen * picture_->toWorld()).yAxis.y);
  const float width = std::min(unitHeight / unitWidth, Global::IsMobileDevice() ? mobileMaxWidth_ : 1);
  // Zooming moves the quotient in its last digits, which is no reason to move every sprite.
  if (std::abs(width - object().localScale().x) < 1e-4F) return;
  object().SetLocalScale({width, 1, 1});
  // Scaling alone would pull the middle towards the local origin. For a design width of 1000 and a
  // `width` of 0.8, the middle at 500 would land on 400, and the shift of 100 puts it back.
  object().SetLocalPosition({(1 - width) * kDesignSize.x / 2, 0, 0});
}

void SceneRootAspectController::Bind(Binder& bind) {
  bind.Field("aspectThreshold", aspectThreshold);
  bind.Field("maxAspect", maxAspect);
  bind.Field("yRange", yRange);
  bind.Field("baseY", baseY);
  bind.Field("baseScaleY", baseScaleY);
  bind.Field("pivotY", pivotY);
  bind.Field("mobileClosupYOffset", mobileClosupYOffset);
}

bool SceneRootAspectController::GetVariableParams(float& pivot, float& widestAspect) const {
  // The defaults go in first, so both outputs are usable even when the answer is false; Update
  // relies on that.
  pivot = pivotY;
  widestAspect = maxAspect;
  const auto overrides = engine::FindFirst<SceneAspectOverrides>();
  if (!overrides) return false;
  if (overrides->AspectRatioPivotOverride >= 0) pivot = overrides->AspectRatioPivotOverride;
  if (overrides->MaxAspectRatioOverride >= 0) widestAspect = overrides->MaxAspectRatioOverride;
  return true;
}

void SceneRootAspectController::Update() {
  const auto* safeRoot = object().GetInParents<SceneRootSafeAreaController>();
  const float aspect = safeRoot ? safeRoot->GetVirtualScreenAspect() : Screen::Size().x / Screen::Size().y;
  if (std::exchange(prevAspect, aspect) == aspect) return;

  float pivot = 0;
  float widestAspect = 0;
  GetVariableParams(pivot, widestAspect);
  // With a threshold of 1.5 and a limit of 2, an aspect of 1.4 gives 1, 1.8 gives 1.2, and 2.4 is
  // held at 2 / 1.5, about 1.33.
  const float growth = aspect <= aspectThreshold ? 1 : std::min(aspect, widestAspect) / aspectThreshold;
  object().SetLocalScale({1, growth * baseScaleY, 1});
  object().SetLocalPosition({0, baseY + (growth - 1) * yRange * pivot, 0});
}

bool SceneRootAspectController::OverrideCloseupY(int, float originalY, float& yOverride) {
  yOverride = originalY;
  if (!Global::IsMobileDevice()) return false;
  // Dividing by the scale expresses the shift from `baseY` in this object's local units. The
  // absolute value keeps the shift's direction even if `baseScaleY` is negative.
  yOverride = mobileClosupYOffset + (object().localPosition().y - baseY) / std::abs(object().localScale().y);
  return true;
}

}  // namespace interface
