// Minigame 12. A picture in sixteen tiles, put right by swapping two at a time.
#pragma once

#include <array>
#include <optional>

#include "game/minigames/minigame.h"

namespace game {

class PictureTiles final : public Minigame {
 public:
  static constexpr int kNumber = 12;

  explicit PictureTiles(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {429, 270}; }

  static constexpr int kCells = MG::MG12_NUMROWS * MG::MG12_NUMCOLUMNS;

  // Cells are counted row by row.
  static constexpr MG::Box BoxOf(int cell) {
    const int row = cell / MG::MG12_NUMCOLUMNS, column = cell % MG::MG12_NUMCOLUMNS;
    return {MG::MG12_TILEW, MG::MG12_TILEH, MG::MG12_X0 + MG::MG12_TILEW * column, MG::MG12_Y0 + MG::MG12_TILEH * row};
  }
  std::optional<int> selected() const { return selected_; }

  // The screwdriver's script slides it away.
  Sprite spMG12_Lid;

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  bool MeterFillsIn(int phase) const override { return phase == kCheck; }

  int& PieceIn(int cell) { return saved_.mg12_tiles[cell / MG::MG12_NUMCOLUMNS][cell % MG::MG12_NUMCOLUMNS]; }
  void FlyIn(int cell, int from);

  std::optional<int> selected_;
  std::array<Sprite, kCells> spMG12_Tiles;
  Sprite spMG12_Marker;
};

}  // namespace game
