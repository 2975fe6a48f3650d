// Minigame 2. Five mechanisms, switched on in the right order, open a secret door.
#pragma once

#include <array>
#include <optional>

#include "game/minigames/minigame.h"

namespace game {

class Mechanisms final : public Minigame {
 public:
  static constexpr int kNumber = 2;

  explicit Mechanisms(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {588, 202}; }
  std::optional<BoardTwinkle> NextTwinkle() override;

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override { return {.phase = kSolveAtOnce, .shown_empty = true}; }

  bool mg2_running = false;  // the room is lit
  int mg2_movedmech = 0;
  int mg2_nextmechtwinkle = 0;
  std::array<Sprite, MG::MG2_MECHCORS.size()> spMG2_Mech;
};

}  // namespace game
