// Minigame 3. Six dials of eight symbols lock the great gate.
#pragma once

#include "game/minigames/minigame.h"

namespace game {

class SymbolDials final : public Minigame {
 public:
  static constexpr int kNumber = 3;

  explicit SymbolDials(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {600, 285}; }

  // For the lantern's script.
  void ShowSymbols();
  Sprite spMG3_FX;

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override { return {.phase = kSolveAtOnce}; }
  bool Suspended() const override;
  bool MeterFillsIn(int phase) const override { return phase == kCheck; }

  // Per dial the symbol shown, and the one that is fading out.
  MG::Grid<Sprite, MG::MG3_SOL.size(), 2> spMG3_Symbol;
};

}  // namespace game
