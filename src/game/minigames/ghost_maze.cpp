// Minigame 21: the ghost maze.
#include "game/minigames/ghost_maze.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "game/game_controller.h"

namespace game {
namespace {

using Cell = GhostMaze::Cell;

// Moves a ball through a walled grid by direction buttons while ghosts answer its steps with their
// own. Positions live in the saved state as row and column, while the methods work with cells of x
// and y. Play calls Roll, which moves the ball and begins Result; there the ghosts move, and a
// catch starts the maze afresh. Stepping up into the top row leads to Escape, which opens the gate
// in the park.
constexpr Vec2 kCellSize{MG::MG21_FW, MG::MG21_FH};
// Just above 1/255, about 0.0039, so with eight-bit alpha a value of 1 still counts as open and 2
// (0.0078) as wall.
constexpr float kWallAlpha = 0.004f;
constexpr int kGateImage = 181;  // in the park

constexpr int kBlockedSound = 3;
constexpr int kRestartSound = 136;
constexpr int kButtonSound = 137;
constexpr int kCaughtSound = 138;
constexpr int kEscapeSound = 139;
constexpr int kGateSound = 147;

// kCaught is set apart and is reached by Goto; kLeave follows kSpecialEvent so that the wait there
// leads to it.
enum Phase {
  kGhostsMove = Minigame::kCheck + 1,
  kGhostsMoved,
  kCaught = 10,
  kRestart,
  kLeave = Minigame::kSpecialEvent + 1,
  kArrived,
  kGateOpens,
  kFinish,
};

Vec2 PlaceOf(Cell cell) { return Vec2{MG::MG21_LABX, MG::MG21_LABY} + kCellSize * Vec2(cell); }

// The steps that a ghost tries, best first: along the longer way to the ball, along the shorter, and then away.
std::array<Cell, 4> StepsTowards(Cell way) {
  // For a way of (3, -1) the result is (1, 0), (0, -1), (0, 1), (-1, 0). A difference of 0 counts
  // as positive, and a tie puts the vertical step first.
  Cell first{0, way.y < 0 ? -1 : 1};
  Cell second{way.x < 0 ? -1 : 1, 0};
  if (std::abs(way.y) < std::abs(way.x)) std::swap(first, second);
  return {first, second, -second, -first};
}

}  // namespace

void GhostMaze::Setup() {
  saved_.mg21_balli = MG::MG21_STARTROW;
  saved_.mg21_ballj = MG::MG21_STARTCOLUMN;
  for (int i = 0; i < GhostCount(); ++i) {
    saved_.mg21_ghosti[i] = 0;
    // Draws again until the column differs from those of the earlier ghosts, so there must not be
    // more ghosts than columns.
    do {
      saved_.mg21_ghostj[i] = engine::Random::Range(0, MG::MG21_LABWF);
    } while (FirstOf(i, [&](int earlier) { return saved_.mg21_ghostj[earlier] == saved_.mg21_ghostj[i]; }));
  }
}

void GhostMaze::Build() {
  ReadWalls();
  spMG21_Ball = MakePiece("minigames/mg21/ball", kCellSize, PlaceOf(ball()));
  spMG21_Ball->SetShown(solvable());
  for (int i = 0; const Cell ghost : ghosts()) {
    spMG21_Ghost[i] = MakePiece("minigames/mg21/ghost", kCellSize, PlaceOf(ghost));
    spMG21_Ghost[i++]->SetShown(solvable());
  }
  spMG21_btnLeft = MakePiece("minigames/mg21/mg21_btnLeft", MG::MG21_BUTTONS[MG::kLeft]);
  spMG21_btnRight = MakePiece("minigames/mg21/mg21_btnRight", MG::MG21_BUTTONS[MG::kRight]);
  spMG21_btnUp = MakePiece("minigames/mg21/mg21_btnUp", MG::MG21_BUTTONS[MG::kUp]);
  spMG21_btnDown = MakePiece("minigames/mg21/mg21_btnDown", MG::MG21_BUTTONS[MG::kDown]);
}

// The mask has one pixel for each cell.
void GhostMaze::ReadWalls() {
  spMG21_Labyrinth = MakeHiddenPiece("minigames/mg21/labyrinth", {MG::MG21_LABWF, MG::MG21_LABHF}, {0, 0});
  for (int i = 0; i < MG::MG21_LABHF; ++i) {
    for (int j = 0; j < MG::MG21_LABWF; ++j) {
      // A texel that cannot be read counts as open.
      mg21_lab[i][j] = spMG21_Labyrinth->TexelAlpha(Vec2(j, i)).value_or(0) > kWallAlpha;
    }
  }
}

void GhostMaze::FadeInPieces() {
  for (const Sprite& ghost : spMG21_Ghost) s_.FadeIn(ghost, 0.5f);
  s_.FadeIn(spMG21_Ball, 0.5f);
}

bool GhostMaze::IsOpen(Cell cell) const {
  // The bounds come first, so mg21_lab is not read outside the grid.
  return cell.x >= 0 && cell.x < MG::MG21_LABWF && cell.y >= 0 && cell.y < MG::MG21_LABHF && !mg21_lab[cell.y][cell.x];
}

std::vector<Cell> GhostMaze::ghosts() const {
  std::vector<Cell> cells;
  cells.reserve(GhostCount());
  // Saved as i for the row and j for the column, so j is x.
  for (int i = 0; i < GhostCount(); ++i) cells.emplace_back(saved_.mg21_ghostj[i], saved_.mg21_ghosti[i]);
  return cells;
}

void GhostMaze::Chase(Cell ball, std::span<Cell> ghosts) const {
  for (Cell& ghost : ghosts) {
    for (const Cell step : StepsTowards(ball - ghost)) {
      // Earlier ghosts have already moved in the same list, so a ghost does not enter a cell that
      // another has just taken. With all four steps blocked it stays where it is.
      if (!IsOpen(ghost + step) || std::ranges::count(ghosts, ghost + step) > 0) continue;
      ghost += step;
      break;
    }
  }
}

bool GhostMaze::Caught() const { return std::ranges::count(ghosts(), ball()) > 0; }

bool GhostMaze::Play() {
  if (!solvable()) return false;
  for (const Sprite& button : Buttons()) button->SetIndex(0);
  const auto button = FirstOf(MG::kNumDirections, [this](int i) { return PointerIn(MG::MG21_BUTTONS[i]); });
  if (!button) return false;
  if (Pressed()) {
    s_.Sound(kButtonSound);
    Buttons()[*button]->SetIndex(1);
    Roll(MG::kDirections[*button]);
  }
  return true;
}

void GhostMaze::Roll(Cell step) {
  const Cell target = ball() + step;
  if (!IsOpen(target)) return s_.Sound(kBlockedSound);
  saved_.mg21_balli = target.y;
  saved_.mg21_ballj = target.x;
  s_.MoveTo(spMG21_Ball, PlaceOf(target), MG::MG21_MOVEDUR);
  // Moving up from row 1 to row 0 leaves the maze; a sideways step within row 0 would not.
  const bool out = step.y < 0 && target.y == 0;
  Begin(out ? kSpecialEvent : kCheck);
  // Steps follow each other quickly, and the cursor should not flicker.
  if (!out) SetCursor(kCursorControl);
}

void GhostMaze::MoveGhosts() {
  std::vector<Cell> cells = ghosts();
  Chase(ball(), cells);
  for (int i = 0; i < GhostCount(); ++i) {
    saved_.mg21_ghosti[i] = cells[i].y;
    saved_.mg21_ghostj[i] = cells[i].x;
    s_.MoveTo(spMG21_Ghost[i], PlaceOf(cells[i]), MG::MG21_MOVEDUR);
  }
}

Step GhostMaze::Result(int phase) {
  switch (phase) {
    case kCheck:
      return s_.Wait(MG::MG21_MOVEDUR);
    case kGhostsMove:
      // Tested before the ghosts move too, as the ball may have run into one that would then step
      // away.
      if (Caught()) return s_.Goto(kCaught);
      MoveGhosts();
      return s_.WaitForMoves(In::Board);
    case kGhostsMoved:
      return Caught() ? s_.Goto(kCaught) : s_.Finish();
    case kCaught:
      s_.Sound(kCaughtSound);
      return s_.Wait(1);
    case kRestart:
      gc_.minigames.MiniGame_Free(kNumber);
      // Setup has to come before Init, so that the pieces are made at the new places.
      Setup();
      Init();
      s_.Sound(kRestartSound);
      return s_.Finish();

    case kSkip:
    case kSolveAtOnce:
      // Goes past kSpecialEvent, so this way brings no achievement.
      return s_.Goto(kLeave);

    default:
      return Escape(phase);
  }
}

Step GhostMaze::Escape(int phase) {
  switch (phase) {
    case kSpecialEvent:
      HideWidgets();
      s_.Sound(kEscapeSound);
      s_.Achieve("_attraction_03");
      return s_.Wait(1);
    case kLeave:
      return LeaveBoard(kArrived);
    case kArrived:
      s_.Sound(kGateSound);
      return s_.Wait(0.7f);
    case kGateOpens:
      s_.FadeOut(s_.Image(kGateImage), 1);
      return s_.WaitForFades();
    case kFinish:
    default:
      s_.RemoveImage(kGateImage);
      s_.HideDetails({18});  // the way to the maze gives way to the one through the gate
      s_.ShowDetails({25});
      return Conclude(AC::AC_MG_021);
  }
}

}  // namespace game
