// Minigame 5: the tile grid.
#include "game/minigames/tile_grid.h"

namespace game {
namespace {

// Supplies the grid, the starting faces and the sliding door for the play that TurningTiles runs.
// Tiles are numbered row by row, and Tiles, StartOf and TurnsWith must agree on that order. The
// door's place follows from the saved level.
constexpr int kColumns = MG::MG5_NUMCOLUMNS;
constexpr MG::Box kDoor{207, 71, 401, 422};
constexpr MG::Box kDoorMask{243, 82, 155, 419};
constexpr Vec2 kSlidePerLevel{-kDoor.width / 3, 0};
constexpr int kDoorSound = 44;

}  // namespace

void TileGrid::Build() {
  // Each solved level has moved the door left by a third of its width, so a board built at level 2
  // starts with it two thirds along.
  spMG5_Door =
      MakePiece("minigames/mg5/mg5_door", kDoor.size(), kDoor.corner() + kSlidePerLevel * static_cast<float>(Level()));
  spMG5_DoorMask = MakePiece("minigames/mg5/mg5_doormask", kDoorMask);
  MakeTiles("minigames/mg5/mg5_tiles");
}

std::vector<TurningTiles::Tile> TileGrid::Tiles() {
  std::vector<Tile> tiles;
  for (int i = 0; i < MG::MG5_NUMROWS; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      const Vec2 at = MG::MG5_TILECORS[i][j];
      tiles.push_back({saved_.mg5_tiles[i][j], spMG5_Tile[i][j], {MG::MG5_TILEW, MG::MG5_TILEH, at.x, at.y}});
    }
  }
  return tiles;
}

// Splits the number into row and column: with four columns, tile 6 would be row 1, column 2.
int TileGrid::StartOf(int level, int tile) const { return MG::MG5_LEVELS[level][tile / kColumns][tile % kColumns]; }

// The pressed tile shares both with itself, so it turns too.
bool TileGrid::TurnsWith(int tile, int pressed) const {
  return tile / kColumns == pressed / kColumns || tile % kColumns == pressed % kColumns;
}

void TileGrid::RemoveDoors() { spMG5_Door->Disable(); }

Step TileGrid::Door(int phase) {
  switch (phase) {
    case kLevelSolved:
      s_.Sound(kDoorSound);
      TurnAllBack(0.4f);
      s_.MoveBy(spMG5_Door, kSlidePerLevel, 1.5f);
      return s_.WaitForMoves(In::Board);
    // Once the door has moved, kSolveAtOnce in TurningTiles sets the last level and hides it.
    case kSkipOpens:
      s_.Sound(kDoorSound);
      s_.MoveTo(spMG5_Door, {kDoorMask.x, kDoor.y}, 1.5f);
      return s_.WaitForMove(spMG5_Door).Then(kSolveAtOnce);
    case kFinish:
    default:
      s_.ShowDetails({107});  // what lies behind the door
      saved_.mg_solvable[kNumber] = false;
      return Win(AC::AC_MG_005);
  }
}

}  // namespace game
