// Components that fit the camera and the interface's panels to the screen. Each acts only when its input has changed.
#pragma once

#include "interface/fwd.h"

namespace interface {

// On a screen narrower than `aspectThreshold`, confines its camera to the top of the screen.
class CameraAspectController final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  float aspectThreshold = 1;
  float minAspect = 1;
  float prevAspect = 0;
};

// On a screen narrower than `minAspect`, lays its rectangle out for that aspect and squeezes it to fit.
class CanvasAspectController final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  float minAspect = 1;
  float prevAspect = 0;
};

// Lets the bottom panel grow into the room that the camera leaves on a narrow screen.
class BottomUIAspectController final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  float aspectThreshold = 1;
  float height = 0;
  float growthFactor = 0;
  float mobileHeight = 0;
  Handle<Object> hogPanel;
  float prevAspect = 0;
};

// Keeps its rectangle, which is stretched and has its pivot at the top left, within the screen's safe area.
class SafeAreaController final : public engine::Component {
 private:
  void Start() override { Update(); }
  void Update() override;

  engine::Rect prevSafeArea;
};

}  // namespace interface
