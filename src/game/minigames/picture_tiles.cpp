// Minigame 12: the picture tiles.
#include "game/minigames/picture_tiles.h"

#include <utility>

#include "engine/random.h"

namespace game {
namespace {

// Shuffles a picture cut into tiles and lets the player swap two at a time until each is home.
// PieceIn holds the number of the piece lying in a cell, so the puzzle is solved when every cell
// holds its own number. A first press in Play stores selected_; a second swaps the two pieces,
// flies them across and starts Result, which either ends there or goes on to remove the barrier.
constexpr std::string_view kSheet = "minigames/mg12/mg12_tiles";
constexpr int kMarkerFrame = 16;
constexpr int kBarrierImage = 122;  // in the laboratory

constexpr int kPowerSound = 157;
constexpr int kSelectSound = 167;
constexpr int kSwapSound = 168;

enum Phase { kSolved = Minigame::kCheck + 1, kLeave, kArrived, kBarrierFades, kFinish };

}  // namespace

// The swaps make one cycle through all cells, so no piece starts in its own.
void PictureTiles::Setup() {
  for (int cell = 0; cell < kCells; ++cell) PieceIn(cell) = cell;
  for (int cell = 0; cell < kCells - 1; ++cell) {
    // Drawing from cell + 1 up, never cell itself, is what keeps the cycle whole; with cell
    // included a piece could stay at home.
    std::swap(PieceIn(cell), PieceIn(engine::Random::Range(cell + 1, kCells)));
  }
}

void PictureTiles::Build() {
  selected_.reset();
  if (Finished()) return;
  for (int cell = 0; cell < kCells; ++cell) spMG12_Tiles[cell] = MakePiece(kSheet, BoxOf(cell), PieceIn(cell));
  spMG12_Marker = MakeHiddenPiece(kSheet, BoxOf(0).size(), BoxOf(0).corner(), kMarkerFrame);
  if (!solvable()) spMG12_Lid = MakePiece("minigames/mg12/panel", {736, 480}, {145, 33});
}

bool PictureTiles::Play() {
  if (!solvable()) return false;
  const auto cell = FirstOf(kCells, [this](int i) { return PointerIn(BoxOf(i)); });
  if (!cell) return false;
  if (!Pressed()) return true;
  spMG12_Marker->SetShown(!selected_);
  if (!selected_) {
    s_.Sound(kSelectSound);
    selected_ = cell;
    spMG12_Marker->SetPosVec(BoxOf(*cell).corner());
    s_.BringToFront(spMG12_Marker);
    return true;
  }
  s_.Sound(kSwapSound);
  const int other = *std::exchange(selected_, std::nullopt);
  std::swap(PieceIn(*cell), PieceIn(other));
  // Both flights come after the swap because FlyIn reads the new pieces. Pressing the selected
  // tile again makes both cells equal, so only the selection is lost.
  FlyIn(other, *cell);
  FlyIn(*cell, other);
  RequestSave();
  return Begin(kCheck, s_.WaitForMoves(In::Board));
}

void PictureTiles::FlyIn(int cell, int from) {
  // Sprites belong to cells, not to pieces. After cells 3 and 7 are swapped, the sprite of 3 takes
  // the picture that was in 7, starts from there and glides home.
  const Sprite tile = spMG12_Tiles[cell];
  tile->SetIndex(PieceIn(cell));
  tile->Move(BoxOf(from).corner(), BoxOf(cell).corner(), MG::MG12_FLYDUR);
  s_.BringToFront(tile);
}

Step PictureTiles::Result(int phase) {
  switch (phase) {
    case kCheck:
      if (FirstOf(kCells, [this](int cell) { return PieceIn(cell) != cell; })) return s_.Finish();
      return s_.Wait(0.2f);
    case kSolved:
      HideWidgets();
      return s_.Wait(0.7f);
    case kLeave:
      return LeaveBoard(kArrived);
    case kArrived:
      return s_.Wait(0.8f);
    case kBarrierFades:
      s_.Sound(kPowerSound);
      s_.FadeOut(s_.Image(kBarrierImage), 3);
      return s_.WaitForFades();
    case kFinish:
      s_.RemoveImage(kBarrierImage);
      s_.FlagImages({129}, false);  // the teleporters have power now
      s_.HideDetails({200});        // the way to the panel
      return Win(AC::AC_MG_012);

    case kSkip:
      // Puts only the pictures right; the saved order stays as the player left it.
      for (int cell = 0; cell < kCells; ++cell) spMG12_Tiles[cell]->SetIndex(cell);
      spMG12_Marker->Disable();
      return s_.Goto(kSolved);
    case kSolveAtOnce:
    default:
      UseInstantPath();
      return s_.Goto(kLeave);
  }
}

}  // namespace game
