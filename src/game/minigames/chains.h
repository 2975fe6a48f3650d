// Minigame 18. Five chains have to be pulled in the right order.
#pragma once

#include <array>

#include "game/minigames/minigame.h"

namespace game {

class Chains final : public Minigame {
 public:
  static constexpr int kNumber = 18;

  explicit Chains(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {448, 120}; }

  // For the key's script: the chains drop from the ceiling.
  void LetDown();

  // A chain that is not pulled hangs half its length higher.
  static constexpr Vec2 HangingPlace(int chain) {
    return MG::MG18_CHAINPOS[chain] - Vec2{0, MG::MG18_CHAINSIZE[chain].y / 2};
  }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;

  void ShowPulled();
  void Haul(int chain, Vec2 place);
  Step LetGo();

  int mg18_curchain = -1;
  std::array<Sprite, MG::MG18_NUMCHAINS> spMG18_Chain;
};

}  // namespace game
