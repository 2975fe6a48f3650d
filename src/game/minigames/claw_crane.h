// Minigame 1. A coin buys one grab; only the right spot brings up the prize.
#pragma once

#include <array>
#include <optional>

#include "game/minigames/minigame.h"

namespace game {

class ClawCrane final : public Minigame {
 public:
  static constexpr int kNumber = 1;

  explicit ClawCrane(GameController& gc) : Minigame(gc, kNumber) {}

  Vec2 HintSpot() const override { return MG::MG1_GRABBUTTON.centre(); }
  void Leave() override;

  // For the coin's script.
  void StartRound() { mg1_running = true; }

  bool running() const { return mg1_running; }
  // From -1 (left) to 1, and from 0 (back) to 1.
  Vec2 claw() const { return {mg1_cx, mg1_cy}; }

 private:
  enum class Catch { Nothing, Bear, Prize };

  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override;
  bool MeterFillsIn(int phase) const override;

  // In the order of MG::Direction.
  std::array<Sprite, MG::kNumDirections> Buttons() const {
    return {spMG1_BtnLeft, spMG1_BtnRight, spMG1_BtnUp, spMG1_BtnDown};
  }
  void Steer();
  void PlaceClaw();
  void CarryPrize();
  Vec2 Reach() const;
  Catch CatchBelowClaw() const;
  void SortByDepth();
  Step Grab(int phase);
  Step Return(int phase);
  Step HandOutPrize(int phase);
  void GivePrize();
  void FlyPrizeToBar();

  bool mg1_running = false;
  float mg1_cx = -1, mg1_cy = 1;
  Catch mg1_result = Catch::Bear;
  std::optional<int> held_;  // the direction whose button is down
  Vec2 tmpvec{};             // where the claw started to rise

  Sprite spMG1_Toys2, spMG1_Toys1, spMG1_Toys0, spMG1_Prize, spMG1_Bear, spMG1_Claw, spMG1_Glass, spMG1_BtnGrab;
  Sprite spMG1_BtnLeft, spMG1_BtnRight, spMG1_BtnUp, spMG1_BtnDown;
};

}  // namespace game
