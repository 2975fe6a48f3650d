// Components that adapt their object to the kind of device once, and then switch themselves off.
#pragma once

#include "interface/fwd.h"

namespace interface {

// Removes its object, or with `hideOnly` deactivates it, on the kind of device that it is not meant for.
class MobileEnabler final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  bool enabledOnMobile = false;
  bool enabledOnNonMobile = false;
  bool hideOnly = false;
};

class MobileFontScaler final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  float mobileFontSize = 0;
};

class MobilePivot final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Vec2 pivot{0.5F};
};

class MobileScaler final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  float scale = 1;
  float androidScaleOverride = 0;
};

// Moves its object by the screen's unsafe margins, each times its factor.
class MobileSafeAreaButtonPusher final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override;

  float top = 0, left = 0, right = 0, bottom = 0;
};

// Of the flags of these two, only the Android ones are read: the game lays itself out as that build everywhere.
class PlatformEnabler final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  bool iOS = false, AppleTV = false, Android = false, UWP = false, Desktop = false;
};

class PlatformMover final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  bool iOS_Mobile = false, iOS_Tablet = false, Android_Mobile = false, Android_Tablet = false;
  bool AppleTV = false, Android = false, UWP = false, Desktop = false;
  Vec2 delta{0};
};

// The last three are development aids that do nothing in the finished game but get out of the way.
class FullscreenResolutionFixer final : public engine::Component {};

class MultiTouchSimulator final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void ResetCenterPoint();

  Vec2 centerPoint{0};
  Vec2 prevMousePosition{0};

 private:
  void OnCreate() override;

  Handle<engine::Image> primaryTouch, secondaryTouch;
};

class SafeAreaHelper final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  bool helperEnabled = false;
  Handle<engine::UiRect> bottom, left, right;
};

}  // namespace interface
