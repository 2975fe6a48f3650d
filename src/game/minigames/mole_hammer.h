// Minigame 0. A coin buys half a minute in which to hit ten moles.
#pragma once

#include <array>

#include "game/minigames/minigame.h"
#include "game/minigames/pop_ups.h"

namespace game {

class MoleHammer final : public Minigame {
 public:
  static constexpr int kNumber = 0;
  static constexpr int kHoles = MG::MG0_HOLECENTER.size();

  explicit MoleHammer(GameController& gc) : Minigame(gc, kNumber) {}

  Vec2 HintSpot() const override { return MG::MG0_HOLECENTER[1]; }
  void Leave() override;

  // For the coin's script.
  void LightUp();
  void StartRound();

  bool running() const { return mg0_running; }
  bool swinging() const { return spMG0_Hammer->m_Animating; }
  PopUp mole(int hole) const { return mg0_molestate[hole]; }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override {
    return {.phase = kSolveAtOnce, .after_first_round = true, .shown_empty = true};
  }

  void CountHit();
  void MoveMoles();
  void Swing();
  void EndRound();

  bool mg0_running = false;
  int mg0_score = 0;
  float mg0_elapsedtime = 0;
  float mg0_timer = 0;  // until the next mole
  int mg0_hit = -1;     // the mole that the hammer is coming down on
  float hittimer = 0;
  int mg0_fcnt = 0;  // flashes of the lights after a win
  std::array<PopUp, kHoles> mg0_molestate{};
  std::array<float, kHoles> mg0_moletimer{};

  Sprite spMG0_Lights, spMG0_Score, spMG0_Time, spMG0_TimeUp, spMG0_HammerOnTable, spMG0_Hammer;
  std::array<Sprite, kHoles> spMG0_Mole;
};

}  // namespace game
