// Minigame 5. Twelve tiles; each turns its row and its column too. Every level slides a door further open.
#pragma once

#include <vector>

#include "game/minigames/turning_tiles.h"

namespace game {

class TileGrid final : public TurningTiles {
 public:
  static constexpr int kNumber = 5;

  explicit TileGrid(GameController& gc) : TurningTiles(gc, kNumber) {}

  Vec2 HintSpot() const override { return {505, 223}; }

 private:
  void Build() override;
  std::vector<Tile> Tiles() override;
  int& Level() override { return saved_.mg5_curlevel; }
  int StartOf(int level, int tile) const override;
  bool TurnsWith(int tile, int pressed) const override;
  Step Door(int phase) override;
  void RemoveDoors() override;

  MG::Grid<Sprite, MG::MG5_NUMROWS, MG::MG5_NUMCOLUMNS> spMG5_Tile;
  Sprite spMG5_Door, spMG5_DoorMask;
};

}  // namespace game
