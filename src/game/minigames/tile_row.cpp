// Minigame 4: the tile row.
#include "game/minigames/tile_row.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace game {

// Supplies a row of tiles and a stack of doors for the play that TurningTiles runs. The saved
// level doubles as the number of the next shut door, so Build can restore the stack and Door knows
// which one to open. Each door gives way to a video that shows it opening.
void TileRow::Build() {
  MakeTiles("minigames/mg4/mg4_tiles");
  // Made from the back to the front, so door 0 lies on top. At level 1 it is hidden, and 1, 2 and
  // the back are shown.
  for (int door = kLevels; door >= 0; --door) {
    spMG4_Door[door] = MakePiece("minigames/mg4/mg4_door", {368, 160}, {333, 350}, door);
    spMG4_Door[door]->SetShown(door >= Level());
  }
}

std::vector<TurningTiles::Tile> TileRow::Tiles() {
  std::vector<Tile> tiles;
  for (int i = 0; i < MG::MG4_NUMTILES; ++i) {
    const Vec2 at = MG::MG4_TILECORS[i];
    tiles.push_back({saved_.mg4_tiles[i], spMG4_Tile[i], {MG::MG4_TILEW, MG::MG4_TILEH, at.x, at.y}});
  }
  return tiles;
}

int TileRow::StartOf(int level, int tile) const { return MG::MG4_LEVELS[level][tile]; }

// The ends do not wrap round: tile 0 turns only itself and tile 1.
bool TileRow::TurnsWith(int tile, int pressed) const { return std::abs(tile - pressed) <= 1; }

Step TileRow::OpenDoor(int door) {
  spMG4_Door[door]->Disable();
  s_.PlayVideo(fmt::format("mg4_door{0}", door), {333, 312}, {.album = In::Board, .end = SAEB_PAUSE});
  return s_.WaitForVideo();
}

// Stops short of the last picture, so the back of the doorway stays.
void TileRow::RemoveDoors() {
  for (int door = 0; door < kLevels; ++door) spMG4_Door[door]->Disable();
}

Step TileRow::Door(int phase) {
  switch (phase) {
    case kLevelSolved:
      s_.Sound(kTurnSound);
      TurnAllBack(0.5f);
      // The level goes up only later, in kNextLevel, so it still names the door just earned.
      return OpenDoor(std::min(Level(), kLevels - 1));
    case kSkipOpens:  // once for each door that is still shut
      if (Level() == kLevels) return s_.Goto(kSolveAtOnce);
      // Takes the door's number before raising the level: from level 1 it opens 1, then 2, and at
      // 3 moves on.
      return OpenDoor(Level()++).Then(kSkipOpens);
    case kFinish:
    default:
      s_.ShowDetails({120});  // what lies behind the doors
      saved_.mg_solvable[kNumber] = false;
      return Win(AC::AC_MG_004);
  }
}

}  // namespace game
