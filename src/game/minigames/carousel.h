// Minigame 19. The lever turns the carousel by one horse; one of the four carries an ornament.
#pragma once

#include <optional>

#include "game/minigames/minigame.h"

namespace game {

class Carousel final : public Minigame {
 public:
  static constexpr int kNumber = 19;

  explicit Carousel(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  // It is never marked done: taking the ornament closes the way here.
  bool Finished() const override { return s_.IsDone(AC::AC_MG_019); }
  Vec2 HintSpot() const override;
  std::optional<BoardTwinkle> NextTwinkle() override;

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override { return {.phase = std::nullopt}; }

  bool OrnamentInFront() const { return saved_.mg19_curhorse == MG::MG19_ORNAMENTHORSE; }
  Sprite MakeHorse(int horse);

  int mg19_newhorse = 0;
  bool mg19_nexttwinkle = false;  // the ornament's turn, not the lever's
  Sprite spMG19_CurHorse, spMG19_NewHorse, spMG19_Mask, spMG19_Lever, spMG19_Ornament;
};

}  // namespace game
