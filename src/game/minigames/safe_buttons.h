// Minigame 10. Sixteen buttons; each flips its row and its column. The safe opens when all are lit.
#pragma once

#include <array>

#include "game/minigames/minigame.h"

namespace game {

class SafeButtons final : public Minigame {
 public:
  static constexpr int kNumber = 10;

  explicit SafeButtons(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {576, 268}; }

  // For the script that puts the missing button in.
  void FadeInLitButtons();

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  bool MeterFillsIn(int phase) const override { return phase == kCheck; }

  // Buttons are counted row by row.
  int& Lit(int button);
  void Flip(int button);

  std::array<Sprite, MG::MG10_NUMROWS * MG::MG10_NUMCOLUMNS> spMG10_Button;
};

}  // namespace game
