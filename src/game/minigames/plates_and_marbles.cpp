// Minigame 6: the plates and marbles.
#include "game/minigames/plates_and_marbles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"

namespace game {
namespace {

// Lets the player turn plates, each of which carries the four marbles at its corners a quarter
// turn clockwise, and slides a door open as plates are matched. The colours live in saved_ as
// numbers, and the sprites only mirror them. Play picks the plate and zeroes mg6_currotation;
// Result then rolls the marble sprites frame by frame, passes their colours on in saved_, removes
// matched plates and moves the door. The roll has to end before SettleMarbles runs, because that
// puts the sprites back where they started.
constexpr int kPlateRows = MG::MG6_PLATEROWS, kPlateColumns = MG::MG6_PLATECOLUMNS;
constexpr int kPlates = kPlateRows * kPlateColumns;
// No marble has this number, so a done plate can't match again, which is also what ends the loop
// in RemoveMatchedPlates.
constexpr int kDonePlate = -1;
constexpr MG::Box kDoor{335, 169, 621, 379};

// The marbles of a plate, clockwise from the upper left, as rows and columns from the plate's own.
struct Corner {
  int row, column;
};
// RollMarbles and SettleMarbles both rely on this order: each entry is the place the marble before
// it moves to.
constexpr std::array<Corner, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

constexpr int kDoorSound = 44;
constexpr int kTurnSound = 68;
constexpr int kMatchSound = 116;
constexpr int kDoorGivesSound = 117;

enum Phase { kTurned = Minigame::kCheck + 1, kMatch, kMatched, kFinish = 10, kSkipOpens = Minigame::kSkip + 1 };

Vec2 MarblePlace(int row, int column) { return PlatesAndMarbles::CentreOf(row, column) - MG::MG6_MARBLEDXY; }

// The door slides a twelfth of its width for each plate, and the last quarter at the end.
Vec2 Slide(int twelfths) { return {-kDoor.width / 12 * static_cast<float>(twelfths), 0}; }

// Swaps random pairs of cells, so the number of pieces of each colour stays the same.
template <class Grid>
void Shuffle(Grid& grid, int swaps) {
  const auto any_cell = [&grid]() -> int& {
    auto& row = grid[engine::Random::Range(0, static_cast<int>(grid.size()))];
    return row[engine::Random::Range(0, static_cast<int>(row.size()))];
  };
  for (int i = 0; i < swaps; ++i) {
    int& first = any_cell();
    std::swap(first, any_cell());
  }
}

}  // namespace

void PlatesAndMarbles::Setup() {
  for (int i = 0; i < kPlates; ++i) saved_.mg6_plates[i / kPlateColumns][i % kPlateColumns] = i % MG::MG6_NUMCOLORS;
  for (int row = 0; row < MG::MG6_MARBLEROWS; ++row) saved_.mg6_marbles[row].fill(row);
  // Shuffled again while a plate is matched from the outset, since matches are only looked for
  // after a turn.
  do {
    Shuffle(saved_.mg6_plates, 30);
    Shuffle(saved_.mg6_marbles, 100);
  } while (MatchedPlate());
}

void PlatesAndMarbles::Build() {
  if (!Finished()) {
    // The door starts as far along as the saved plates have brought it: with four done, 4 * 335 /
    // 12, or about 112, to the left of its shut place.
    spMG6_Door = MakePiece("minigames/mg6/mg6_door", kDoor.size(), kDoor.corner() + Slide(PlatesDone()));
    spMG6_DoorMask = MakePiece("minigames/mg6/mg6_doormask", {402, 183}, {219, 374});
  }
  for (int i = 0; i < kPlateRows; ++i) {
    for (int j = 0; j < kPlateColumns; ++j) {
      const int colour = saved_.mg6_plates[i][j];
      // A done plate still gets a sprite, hidden, with frame 0 in place of -1, so code that goes
      // over all plates finds one everywhere.
      spMG6_Plate[i][j] = MakePiece("minigames/mg6/plates", {MG::MG6_PLATEW, MG::MG6_PLATEH},
                                    CentreOf(i, j) - MG::MG6_PLATEDXY, std::max(colour, 0));
      spMG6_Plate[i][j]->SetShown(solvable() && colour != kDonePlate);
    }
  }
  for (int i = 0; i < MG::MG6_MARBLEROWS; ++i) {
    for (int j = 0; j < MG::MG6_MARBLECOLUMNS; ++j) {
      spMG6_Marble[i][j] = s_.MakeSprite("minigames/mg6/marbles", {MG::MG6_MARBLEW, MG::MG6_MARBLEH}, MarblePlace(i, j),
                                         {.album = In::Board, .centred = true, .frame = saved_.mg6_marbles[i][j]});
      spMG6_Marble[i][j]->SetShown(solvable());
    }
  }
}

void PlatesAndMarbles::FadeInPieces() {
  for (const auto& row : spMG6_Plate) {
    for (const Sprite& plate : row) s_.FadeInEvenWhenSkipping(plate, 0.7f);
  }
  for (const auto& row : spMG6_Marble) {
    for (const Sprite& marble : row) s_.FadeInEvenWhenSkipping(marble, 0.7f);
  }
}

bool PlatesAndMarbles::MeterFillsIn(int phase) const { return phase <= kMatched; }

// Plate (i, j) lies between marbles (i, j) and (i + 1, j + 1), so the marbles need one row and one
// column more than the plates.
std::optional<int> PlatesAndMarbles::MatchedPlate() const {
  return FirstOf(kPlates, [this](int plate) {
    const int i = plate / kPlateColumns, j = plate % kPlateColumns;
    return std::ranges::all_of(kCorners, [&](Corner corner) {
      return saved_.mg6_marbles[i + corner.row][j + corner.column] == saved_.mg6_plates[i][j];
    });
  });
}

int PlatesAndMarbles::PlatesDone() const {
  int done = 0;
  for (const auto& row : saved_.mg6_plates) done += static_cast<int>(std::ranges::count(row, kDonePlate));
  return done;
}

bool PlatesAndMarbles::Play() {
  if (!solvable()) return false;
  const auto plate = FirstOf(
      kPlates, [this](int i) { return PointerNear(CentreOf(i / kPlateColumns, i % kPlateColumns), MG::MG6_DETRADSQ); });
  if (!plate) return false;
  if (!Pressed()) return true;
  s_.Sound(kTurnSound);
  mg6_currotation = 0;
  mg6_cpi = *plate / kPlateColumns;
  mg6_cpj = *plate % kPlateColumns;
  RequestSave();
  return Begin(kCheck);
}

void PlatesAndMarbles::RollMarbles() {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  // The share of the quarter turn stops at exactly 1, which keeps the marbles from overshooting
  // and ends the kCheck phase.
  mg6_currotation = std::min(mg6_currotation + s_.dt() * MG::MG6_ROTSPEED, 1.f);
  // At share 0 the first marble stands at 135 degrees, the upper left, and at 1 it has come round
  // to 45, the upper right. The sine is negated because y grows downward.
  float angle = (1.5f - mg6_currotation) * kQuarter;
  for (const Corner corner : kCorners) {
    const Vec2 offset = MG::MG6_CIRCRAD * Vec2{std::cos(angle), -std::sin(angle)};
    spMG6_Marble[mg6_cpi + corner.row][mg6_cpj + corner.column]->SetPosVec(CentreOf(mg6_cpi, mg6_cpj) + offset);
    angle -= kQuarter;
  }
}

// The sprites go back to their own places and pass their colours on instead.
void PlatesAndMarbles::SettleMarbles() {
  int arriving = saved_.mg6_marbles[mg6_cpi + kCorners.back().row][mg6_cpj + kCorners.back().column];
  for (const Corner corner : kCorners) {
    const int i = mg6_cpi + corner.row, j = mg6_cpj + corner.column;
    // Leaves the displaced colour in arriving for the next corner, so 0, 1, 2, 3 clockwise become
    // 3, 0, 1, 2.
    std::swap(arriving, saved_.mg6_marbles[i][j]);
    spMG6_Marble[i][j]->SetIndex(saved_.mg6_marbles[i][j]);
    spMG6_Marble[i][j]->SetPosVec(MarblePlace(i, j));
  }
}

bool PlatesAndMarbles::RemoveMatchedPlates() {
  const int done_before = PlatesDone();
  // Neighbouring plates share marbles, so one turn can match several.
  while (const auto plate = MatchedPlate()) {
    const int i = *plate / kPlateColumns, j = *plate % kPlateColumns;
    saved_.mg6_plates[i][j] = kDonePlate;
    s_.FadeOut(spMG6_Plate[i][j], 0.5f);
  }
  return PlatesDone() > done_before;
}

void PlatesAndMarbles::RemovePlates(float seconds) {
  for (auto& row : saved_.mg6_plates) row.fill(kDonePlate);
  for (const auto& row : spMG6_Plate) {
    for (const Sprite& plate : row) s_.FadeOut(plate, seconds);
  }
}

Step PlatesAndMarbles::Result(int phase) {
  switch (phase) {
    case kCheck:
      RollMarbles();
      return mg6_currotation < 1 ? s_.Stay() : s_.Next();
    case kTurned:
      SettleMarbles();
      return s_.Wait(0.1f);
    case kMatch:
      if (!RemoveMatchedPlates()) return s_.Finish();
      s_.Sound(kMatchSound);
      s_.Sound(kDoorGivesSound);
      // The target comes from the total of done plates, so two matched at once move the door two
      // steps.
      s_.MoveTo(spMG6_Door, kDoor.corner() + Slide(PlatesDone()), 0.5f);
      return s_.WaitForFades(In::Board);
    case kMatched:
      if (PlatesDone() < kPlates) return s_.Finish();
      s_.Sound(kDoorSound);
      s_.MoveBy(spMG6_Door, Slide(3), 1.5f, SAEB_DISABLE);
      return s_.WaitForMoves(In::Board).Then(kFinish);
    case kFinish:
      s_.ShowDetails({122});  // what lies behind the door
      saved_.mg_solvable[kNumber] = false;
      return Win(AC::AC_MG_006);

    case kSkip:
      HideWidgets();
      RemovePlates(0.7f);
      for (const auto& row : spMG6_Marble) {
        for (const Sprite& marble : row) s_.FadeOut(marble, 0.7f);
      }
      return s_.WaitForFades(In::Board);
    case kSkipOpens:
      s_.Sound(kDoorSound);
      // Twelve twelfths are the whole width, enough to clear the opening however many plates were
      // done.
      s_.MoveBy(spMG6_Door, Slide(12), 1.5f, SAEB_DISABLE);
      return s_.WaitForMove(spMG6_Door).Then(kSolveAtOnce);
    case kSolveAtOnce:
    default:
      RemovePlates(0);
      spMG6_Door->Disable();
      return s_.Goto(kFinish);
  }
}

}  // namespace game
