// How the design space relates to the screen. The interface fits the picture, so the scale here stays 1.
#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {
class Camera;
}

namespace game {

class GameController;

class ScreenFit {
 public:
  explicit ScreenFit(GameController& gc) : gc_(gc) {}

  // The handler of GS_ADAPTING; it ends in `nextgs` and `nextphase`.
  void Adapting();
  bool AdaptToScreen(bool newfs);
  // Has the screen measured again.
  void SetScreen(bool fs);

  // To screen pixels, for the immediate-mode widgets.
  engine::Rect ScaleRect(const engine::Rect& rc) const;
  int ScaleIntX(int n) const { return static_cast<int>(ScaleFloatX(static_cast<float>(n))); }
  int ScaleIntY(int n) const { return static_cast<int>(ScaleFloatY(static_cast<float>(n))); }
  float ScaleFloatX(float n) const;
  float ScaleFloatY(float n) const;
  // From screen pixels, y up, to the nearest point of the design space.
  engine::Vec2 ToDesign(engine::Vec2 screen) const;

  static constexpr float ORGX = 0, ORGY = 0;

  engine::Handle<engine::Camera> cammain;
  float devscrw = 0, devscrh = 0, devaspect = 1;  // the longer side counts as the width
  float curscrw = 0, curscrh = 0;
  float SCALE = 1, SCALEX = 1, SCALEY = 1;
  bool windowed = false;

 private:
  GameController& gc_;
};

}  // namespace game
