// A player who does not know what to do, and does anything.
#pragma once

#include <optional>

#include "harness/hands.h"
#include "playthrough/dice.h"
#include "support/app.h"

namespace playthrough {

class Wanderer {
 public:
  Wanderer(support::App& app, Dice& dice) : app_(app), hands_(app), dice_(dice) {}

  // One random input in the game, whether that is ready for it or not.
  void Act();
  // A step out of turn, near or far, that looks as if it could be done now.
  std::optional<int> PickErrand();

 private:
  void TapAnywhere();
  void TapTwice();
  void TapDetail();
  void TapHiddenObject();
  void TryItem();
  void TryItemInView();
  void MakeMinigameMove();
  void Drag();
  void Zoom();
  void PressBarButton();
  void PressAnyControl();
  void PressKey();
  void Resize();
  void LookAway();
  void Idle();

  void UseOn(int item, engine::Vec2 design);
  void PressIfReachable(const engine::Object* control);
  engine::Vec2 AnyScreenPoint();
  engine::Vec2 AnyDetailPoint();
  engine::Vec2 AnyBoardPoint();

  support::App& app_;
  harness::Hands hands_;
  Dice& dice_;
};

}  // namespace playthrough
