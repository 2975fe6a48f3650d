// Minigame 4. Eight tiles in a row; each turns its neighbours too. Every level opens one of three doors.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/turning_tiles.h"

namespace game {

class TileRow final : public TurningTiles {
 public:
  static constexpr int kNumber = 4;

  explicit TileRow(GameController& gc) : TurningTiles(gc, kNumber) {}

  Vec2 HintSpot() const override { return {524, 258}; }

 private:
  void Build() override;
  std::vector<Tile> Tiles() override;
  int& Level() override { return saved_.mg4_curlevel; }
  int StartOf(int level, int tile) const override;
  bool TurnsWith(int tile, int pressed) const override;
  Step Door(int phase) override;
  void RemoveDoors() override;

  Step OpenDoor(int door);

  std::array<Sprite, MG::MG4_NUMTILES> spMG4_Tile;
  std::array<Sprite, MG::MG4_NUMLEVELS + 1> spMG4_Door;  // the last one is the back of the doorway
};

}  // namespace game
