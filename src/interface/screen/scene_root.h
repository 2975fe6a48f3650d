// Components that fit the game's picture to the screen. From the outside in, the picture hangs under a
// SceneRootSafeAreaController, a PictureWidthLimiter and a SceneRootAspectController.
#pragma once

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

// What a location scene wants changed about the fit; a negative value changes nothing. Its creation tells the listeners
// that the scene has been loaded.
class SceneAspectOverrides final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  float MaxAspectRatioOverride = -1;
  float AspectRatioPivotOverride = -1;
  float SceneBackButtonLeftFactor = -1;
  float SceneBackButtonRightFactor = -1;

 private:
  void OnCreate() override;
};

// Shrinks the world into the safe area. On a phone, where the bottom panel folds away, it also stretches the picture
// over the panel's room, except in hidden-object scenes.
class SceneRootSafeAreaController final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  float GetVirtualScreenAspect() const;

 private:
  void Update() override;
  bool ScalesForMobile() const;

  float xRange = 0, yRange = 0;
  float mobileScale = 1, mobileYRange = 0;
  bool mobileScalingEnabled = false;
  Handle<bridge::IGameAPI> game;
  float prevAspect = 0;
  int prevLoc = -1;
};

// The camera always shows the design space's whole width, which would stretch the picture on a wide screen. This
// narrows it again, about its middle, until it has its own proportions.
class PictureWidthLimiter final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void LateUpdate() override;

  Handle<engine::Camera> camera_;
  Handle<Object> picture_;
  float mobileMaxWidth_ = 1;  // of the safe width; a phone has its buttons beside the picture
};

// Between `aspectThreshold` and `maxAspect` the picture grows in height with the screen's aspect, and is cropped.
class SceneRootAspectController final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  // Answers whether a location's overrides were there to be applied.
  bool GetVariableParams(float& pivot, float& widestAspect) const;
  void OnGameSceneLoadCompleted() override { prevAspect = 0; }
  bool OverrideCloseupY(int closeupId, float originalY, float& yOverride) override;

 private:
  void Update() override;

  float aspectThreshold = 1, maxAspect = 1;
  float yRange = 0, baseY = 0, baseScaleY = 1, pivotY = 0;
  float mobileClosupYOffset = 0;
  float prevAspect = 0;
};

}  // namespace interface
