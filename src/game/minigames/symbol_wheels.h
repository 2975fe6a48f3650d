// Minigame 15. Six wheels of ten symbols lift the glass from a showcase.
#pragma once

#include <array>

#include "game/minigames/minigame.h"

namespace game {

class SymbolWheels final : public Minigame {
 public:
  static constexpr int kNumber = 15;

  explicit SymbolWheels(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {526, 437}; }

  static constexpr Vec2 kWheelSize{128, 96};

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;

  void ShowSolution();

  int mg15_curbook = 0;  // the wheel turned last
  Sprite spMG15_Glass, spMG15_Console;
  std::array<Sprite, MG::MG15_SOL.size()> spMG15_Symbols;
};

}  // namespace game
