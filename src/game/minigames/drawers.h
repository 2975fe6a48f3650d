// Minigame 9. Four drawers, each pulled out to the right length, unlock a hidden safe.
#pragma once

#include "game/minigames/minigame.h"

namespace game {

// Holds one sprite for each drawer and position and finds its box through BoxOf; Play slides the
// drawers and Result checks them.
class Drawers final : public Minigame {
 public:
  static constexpr int kNumber = 9;

  explicit Drawers(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {512, 206}; }

  static constexpr int kDrawers = 4;
  static constexpr int kPositions = MG::MG9_NUMPOSITIONS;

  static constexpr const MG::Box& BoxOf(int drawer, int position) {
    // The table runs drawer by drawer: position 1 of drawer 2 is at 2 * kPositions + 1.
    return MG::MG9_DRAWERCORS[drawer * kPositions + position];
  }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override { return {.shown_empty = true}; }
  bool Suspended() const override { return saved_.curclup >= 0; }
  // Limited to kCheck, the phase that follows each slide.
  bool MeterFillsIn(int phase) const override { return phase == kCheck; }

  void Slide(int drawer, int position, float seconds);

  MG::Grid<Sprite, kDrawers, kPositions> spMG9_Drawers;
};

}  // namespace game
