// On the easiest level, a twinkle visits the spots of the view one after another.
#pragma once

#include <cstddef>

#include "game/stage.h"

namespace game {

class GameController;

class Twinkles {
 public:
  static constexpr float kUsualPeriod = 5;

  explicit Twinkles(GameController& gc) : gc_(gc) {}

  void Init();
  void Hide();
  // Starts from the first spot, after a full period.
  void Restart();
  void DoTwinkleHS();

  float TWINKLEHSTIME = kUsualPeriod;  // seconds between two visits

 private:
  void VisitCloseup();
  void VisitLocation();
  void Visit(Vec2 spot, float turn = 180);

  GameController& gc_;
  Sprite spTwinkleHS;
  float twinklehstimer = 0;
  std::size_t nexttwinklehsldet = 0, nexttwinklehscdet = 0;
};

}  // namespace game
