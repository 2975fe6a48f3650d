// Minigame 16. Nine valves, worth 4, 2 and 1, fill three glass columns to their marks.
#pragma once

#include <array>

#include "game/minigames/minigame.h"

namespace game {

class Valves final : public Minigame {
 public:
  static constexpr int kNumber = 16;

  explicit Valves(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {364, 455}; }

  static constexpr Vec2 kValveSize{32, 128};

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;

  float WaterLevel(int column) const;
  void ShowState();
  Step StartBoiler();

  int mg16_curvalve = 0;
  float mg16_curlevel = 0;                                 // of that valve's column, before it was turned
  MG::Grid<Sprite, MG::MG16_SOL.size(), 2> spMG16_Valves;  // by valve and position
  std::array<Sprite, MG::MG16_WATERPOS.size()> spMG16_Water;
  Sprite spMG16_Glass;
};

}  // namespace game
