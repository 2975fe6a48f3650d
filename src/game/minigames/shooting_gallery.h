// Minigame 7. Half a minute in which to beat the best score of fifteen hits.
#pragma once

#include <array>

#include "game/minigames/minigame.h"
#include "game/minigames/pop_ups.h"

namespace game {

class ShootingGallery final : public Minigame {
 public:
  static constexpr int kNumber = 7;
  static constexpr int kTargets = MG::MG7_TARGETCOR.size();

  explicit ShootingGallery(GameController& gc) : Minigame(gc, kNumber) {}

  Vec2 HintSpot() const override { return MG::MG7_STARTBUTTON.centre(); }
  void Leave() override;

  bool running() const { return mg7_running; }
  PopUp target(int i) const { return mg7_targetstate[i]; }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override { return {.after_first_round = true}; }
  bool MeterFillsIn(int phase) const override { return phase >= kSpecialEvent && phase < kSkip; }

  void MakeTargets(int first, int end);
  void CountHit();
  void MoveTargets();
  void Shoot();
  void EndRound();
  Step AwaitCelebration();
  Step Celebrate(int phase);

  bool mg7_running = false;
  int mg7_score = 0;
  float mg7_elapsedtime = 0;
  float mg7_timer = 0;  // until the next target
  int mg7_hit = -1;     // the target that was hit in the last frame
  std::array<PopUp, kTargets> mg7_targetstate{};
  std::array<float, kTargets> mg7_targettimer{};

  Sprite spMG7_StartGame, spMG7_HiScore, spMG7_Score, spMG7_Time, spMG7_Congrats;
  Sprite spMG7_Mask0, spMG7_Mask1, spMG7_Mask2;
  std::array<Sprite, kTargets> spMG7_Target;
};

}  // namespace game
