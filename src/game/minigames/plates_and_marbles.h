// Minigame 6. A plate turns the four marbles around it, and is done when all have its colour.
#pragma once

#include <optional>

#include "game/minigames/minigame.h"

namespace game {

class PlatesAndMarbles final : public Minigame {
 public:
  static constexpr int kNumber = 6;

  explicit PlatesAndMarbles(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {586, 276}; }

  // For the seal's script.
  void FadeInPieces();

  static constexpr Vec2 CentreOf(int row, int column) {
    return Vec2{MG::MG6_CENTER0X, MG::MG6_CENTER0Y} + MG::MG6_CDXY * Vec2(column, row);
  }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  bool MeterFillsIn(int phase) const override;

  // A plate whose four marbles have its colour, counted row by row.
  std::optional<int> MatchedPlate() const;
  int PlatesDone() const;
  void RollMarbles();
  void SettleMarbles();
  bool RemoveMatchedPlates();
  void RemovePlates(float seconds);

  float mg6_currotation = 0;     // of a quarter turn
  int mg6_cpi = 0, mg6_cpj = 0;  // the plate being turned
  Sprite spMG6_Door, spMG6_DoorMask;
  MG::Grid<Sprite, MG::MG6_PLATEROWS, MG::MG6_PLATECOLUMNS> spMG6_Plate;
  MG::Grid<Sprite, MG::MG6_MARBLEROWS, MG::MG6_MARBLECOLUMNS> spMG6_Marble;
};

}  // namespace game
