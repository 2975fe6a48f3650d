// Minigame 8. The machine brews any choice of sugar, milk and coffee; the zookeeper is choosier.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/minigames/minigame.h"

namespace game {

class CoffeeMachine final : public Minigame {
 public:
  static constexpr int kNumber = 8;

  explicit CoffeeMachine(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {400, 300}; }
  bool Finished() const override;

  // For the coin's script: the lamps for sugar, milk and coffee, counted through.
  static constexpr int kLamps = 14;
  Sprite Lamp(int i);

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;

  // A row of lamps of which one can be lit.
  struct Group {
    std::string_view textures;
    std::span<const MG::Box> places;
    std::span<Sprite> lamps;
    int& chosen;
  };

  std::array<Group, 3> Groups();
  void ShowChoices(bool shown);
  void ChooseSolution();

  std::array<Sprite, MG::MG8_SUGARCORS.size()> spMG8_Sugar;
  std::array<Sprite, MG::MG8_MILKCORS.size()> spMG8_Milk;
  std::array<Sprite, MG::MG8_NUMCOFFEES> spMG8_Coffee;
  Sprite spMG8_RedLamp, spMG8_GreenLamp;
};

}  // namespace game
