// The common part of minigames 4 and 5.
#include "game/minigames/turning_tiles.h"

#include <algorithm>

namespace game {

// Runs the play that both tile puzzles share, while the derived class supplies the tiles, the
// starting faces and the doors. Tile holds references, so a face changed here changes the saved
// state. DealLevel lays out a level, Play turns tiles, and Result settles them and tests for all
// zeros. A solved level then passes through Door before the next is dealt.
void TurningTiles::Setup() {
  Level() = 0;
  for (const Tile& tile : Tiles()) tile.face = 1;
}

// A tile that faces 1 starts at frame 8. The new sprite lands in the derived class's own member
// through the reference.
void TurningTiles::MakeTiles(std::string_view texture) {
  for (const Tile& tile : Tiles()) tile.sprite = MakePiece(texture, tile.box, kFramesPerFace * tile.face);
}

void TurningTiles::DealLevel() {
  s_.Sound(kTurnSound);
  // A finished puzzle has level 3, one past the last layout, and so shows layout 2.
  const int level = std::min(Level(), kLevels - 1);
  for (int i = 0; const Tile& tile : Tiles()) {
    tile.face = StartOf(level, i++);
    // The board shows all ones, so only tiles that start at 0 have to turn, through frames 8 to
    // 15.
    if (tile.face == 0) s_.Animate(tile.sprite, kFramesPerFace, 2 * kFramesPerFace - 1, 0.7f);
  }
}

// A turn stops at frame 7 or 15, just short of the new face; this puts the picture on frame 8 or
// 0.
void TurningTiles::SettleTiles() {
  for (const Tile& tile : Tiles()) tile.sprite->SetIndex(kFramesPerFace * tile.face);
}

void TurningTiles::TurnAllBack(float seconds) {
  for (const Tile& tile : Tiles()) tile.sprite->Animate(0, kFramesPerFace, seconds);
}

bool TurningTiles::Play() {
  if (!solvable()) return false;
  const std::vector<Tile> tiles = Tiles();
  const auto pressed = FirstOf(static_cast<int>(tiles.size()), [&](int i) { return PointerIn(tiles[i].box); });
  if (!pressed) return false;
  if (!Pressed()) return true;
  s_.Sound(kTurnSound);
  for (int i = 0; const Tile& tile : tiles) {
    if (!TurnsWith(i++, *pressed)) continue;
    // Worked out from the old face, so it comes before the flip: face 0 plays 0 to 7, face 1 plays
    // 8 to 15.
    const int frame = kFramesPerFace * tile.face;
    tile.sprite->Animate(frame, frame + kFramesPerFace - 1, 0.5f);
    tile.face = 1 - tile.face;
  }
  RequestSave();
  return Begin(kCheck, s_.WaitForAnimations(In::Board));
}

Step TurningTiles::Result(int phase) {
  switch (phase) {
    case kCheck:
      SettleTiles();
      if (std::ranges::any_of(Tiles(), [](const Tile& tile) { return tile.face == 1; })) return s_.Finish();
      return s_.Wait(0.7f);
    case kDoorOpened:
      return s_.Wait(0.5f);
    case kNextLevel:
      Level() = std::min(Level() + 1, kLevels);
      // Three levels solved make the level 3, and there is nothing left to deal.
      if (Level() == kLevels) return s_.Goto(kFinish);
      DealLevel();
      return s_.WaitForAnimations(In::Board);
    case kDealt:
      SettleTiles();
      return s_.Finish();

    // Turns the zeros over so that all tiles show 1, then runs on into kSkipOpens, the next
    // number, which Door handles.
    case kSkip:
      HideWidgets();
      s_.Sound(kTurnSound);
      for (const Tile& tile : Tiles()) {
        if (tile.face == 0) tile.sprite->Animate(0, kFramesPerFace, 0.7f);
        tile.face = 1;
      }
      return s_.WaitForAnimations(In::Board);
    case kSolveAtOnce:
      for (const Tile& tile : Tiles()) tile.sprite->SetIndex(kFramesPerFace);
      Level() = kLevels;
      RemoveDoors();
      return s_.Goto(kFinish);

    // kLevelSolved, kFinish and kSkipOpens end up here.
    default:
      return Door(phase);
  }
}

}  // namespace game
