// The thinking behind the puzzles that are played one click at a time.
#include "harness/puzzle_moves.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "game/game_controller.h"
#include "game/minigames/chains.h"
#include "game/minigames/code_keypad.h"
#include "game/minigames/drawers.h"
#include "game/minigames/ghost_maze.h"
#include "game/minigames/picture_tiles.h"
#include "game/minigames/plates_and_marbles.h"
#include "game/minigames/symbol_wheels.h"
#include "game/minigames/valves.h"

namespace harness {
namespace {

using namespace game;

// Marked noreturn so that functions with a result, such as NextPictureTile, can end in it without
// returning one.
[[noreturn]] void NoWayOn(std::string_view why) { throw std::runtime_error(fmt::format("No way on: {}", why)); }

template <class Values, class Wanted>
int FirstDifference(const Values& values, const Wanted& wanted) {
  // Both ranges should have the same length: the comparison stops at the end of the shorter one,
  // and a short `wanted` would be reported as a difference there.
  const auto differs = std::ranges::mismatch(values, wanted).in1;
  if (differs == values.end()) NoWayOn("the board shows its solution");
  return static_cast<int>(differs - values.begin());
}

// A bit for each cell, counted row by row, that holds `value`.
template <class Grid>
unsigned CellsOf(const Grid& grid, int value) {
  // The grid {{0, 1}, {1, 0}} with value 1 gives bits 1 and 2, which is 6. An unsigned has room
  // for 32 cells; the boards here have at most 16.
  unsigned cells = 0;
  for (unsigned bit = 1; const auto& row : grid) {
    for (const int cell : row) {
      if (cell == value) cells |= bit;
      bit <<= 1;
    }
  }
  return cells;
}

// The first of the fewest moves that lead from `start` to a state that is `won`. A move that is not possible gives
// none.
template <class State, class Apply, class Won>
std::optional<int> FirstOfShortestWay(State start, int moves, Apply apply, Won won) {
  // A breadth-first search: states are taken in the order they were found, so the first one that
  // wins is reached by the fewest moves. `start` is not tested itself, and callers should pass one
  // that is still open.
  std::set<State> seen{start};
  std::deque<std::pair<State, std::optional<int>>> open{{start, std::nullopt}};
  for (; !open.empty(); open.pop_front()) {
    for (int move = 0; move < moves; ++move) {
      const std::optional<State> next = apply(open.front().first, move);
      // Inserting into `seen` also tells whether the state is new. Without this, moves that undo
      // one another would keep the queue growing for ever.
      if (!next || !seen.insert(*next).second) continue;
      // An entry carries the first move of its way, and the start has none yet. If move 2 and then
      // move 0 win, the state after move 2 carries 2, and 2 is returned.
      const int first = open.front().second.value_or(move);
      if (won(*next)) return first;
      open.emplace_back(*next, first);
    }
  }
  return std::nullopt;
}

// For boards where a press flips several cells: a press out of the smallest set that flips just the `wrong` ones.
template <class Flips>
int PressThatHelps(unsigned wrong, int cells, Flips flips) {
  // The index is a set of presses, one bit for each, and the value is the cells they flip
  // together. Pressing twice cancels out and the order does not matter, so sets are enough: 16
  // cells make 65536 entries.
  std::vector<unsigned> flipped_by{0};  // by set of presses
  for (int press = 0; press < cells; ++press) {
    unsigned effect = 0;
    for (int cell = 0; cell < cells; ++cell) effect |= flips(press, cell) ? 1U << cell : 0;
    // Adds this press to the sets made so far, doubling the list. The new entries land at index (1
    // << press) + set, which keeps index and set the same.
    for (unsigned set = 0; set < 1U << press; ++set) flipped_by.push_back(flipped_by[set] ^ effect);
  }
  std::optional<unsigned> best;
  // Starts at 1 because the empty set has no press to return. Three tiles in a row, each press
  // flipping itself and its neighbours, have effects 3, 7 and 6; for wrong tiles 5 the set {0, 2}
  // fits, as 3 ^ 6 = 5.
  for (unsigned set = 1; set < flipped_by.size(); ++set) {
    if (flipped_by[set] == wrong && (!best || std::popcount(set) < std::popcount(*best))) best = set;
  }
  if (!best) NoWayOn("no presses clear these tiles");
  // The lowest press of the set. Once it is made, the rest of the set still solves the board, so
  // repeated calls come closer to the end by one press.
  return std::countr_zero(*best);
}

// Cells are counted row by row in rows of four. Cells 5 and 13 share column 1, while 5 and 10
// share nothing. A cell shares both with itself, so a press flips its own cell too.
bool SharesRowOrColumn(int a, int b) { return a / 4 == b / 4 || a % 4 == b % 4; }

Vec2 NextTileOfRow(const Progress& saved) {
  // The tiles are a single row, and the span presents them as a grid of one row for CellsOf.
  const unsigned wrong = CellsOf(std::span(&saved.mg4_tiles, 1), 1);
  const int tile = PressThatHelps(wrong, MG::MG4_NUMTILES, [](int a, int b) { return std::abs(a - b) <= 1; });
  return MG::MG4_TILECORS[tile] + MG::MG4_TILEW / 2.f;
}

Vec2 NextTileOfGrid(const Progress& saved) {
  const int tile = PressThatHelps(CellsOf(saved.mg5_tiles, 1), 12, SharesRowOrColumn);
  return MG::MG5_TILECORS[tile / 4][tile % 4] + MG::MG5_TILEW / 2.f;
}

Vec2 NextSafeButton(const Progress& saved) {
  // Here the cells that hold 0 are the wrong ones, unlike the two tile boards, where it is those
  // that hold 1.
  const int button = PressThatHelps(CellsOf(saved.mg10_buttons, 0), 16, SharesRowOrColumn);
  return MG::MG10_BUTTONCORS[button / 4][button % 4] + MG::MG10_TILEW / 2.f;
}

// Gathers the four marbles of its colour around the first plate that is left.
Vec2 NextPlate(const Progress& saved) {
  const auto around = [](int plate) {
    // Nine plates in rows of three lie between sixteen marbles in rows of four. Plate 4 has its
    // upper left marble at 1 * 4 + 1 = 5 and turns 5, 6, 10 and 9.
    const int corner = plate / 3 * 4 + plate % 3;
    return std::array{corner, corner + 1, corner + 5, corner + 4};  // clockwise
  };
  const auto turn = [&](unsigned marbles, int plate) {
    const auto cells = around(plate);
    unsigned turned = marbles;
    for (int i = 0; i < 4; ++i) {
      const int to = cells[(i + 1) % 4];
      // Reads from `marbles` and writes to `turned`. Working on one value would let a marble that
      // has just moved be moved again.
      turned = (turned & ~(1U << to)) | (marbles >> cells[i] & 1) << to;
    }
    return std::optional(turned);
  };
  // Plates that are gone hold -1 and set their bit, so the run of ones from the bottom gives the
  // first plate left: with plates 0 and 1 gone the bits end in 011 and the target is 2. All nine
  // gone gives 9.
  const int target = std::countr_one(CellsOf(saved.mg6_plates, -1));
  if (target == 9) NoWayOn("no plate is left");
  const auto gathered = [&](unsigned marbles) {
    return std::ranges::all_of(around(target), [&](int cell) { return marbles >> cell & 1; });
  };
  // Marbles of other colours are left out, which keeps the states few: four marbles on sixteen
  // places can lie in 1820 ways.
  const unsigned marbles = CellsOf(saved.mg6_marbles, saved.mg6_plates[target / 3][target % 3]);
  const auto plate = FirstOfShortestWay(marbles, 9, turn, gathered);
  if (!plate) NoWayOn("the marbles cannot be gathered");
  return PlatesAndMarbles::CentreOf(*plate / 3, *plate % 3);
}

Vec2 NextPictureTile(const Progress& saved, const PictureTiles& board) {
  const auto piece_in = [&](int cell) { return saved.mg12_tiles[cell / 4][cell % 4]; };
  // The second click of a swap goes to the place where the selected piece belongs: if the selected
  // cell holds piece 7, cell 7 is clicked. Without a selection, the loop below picks the first
  // piece that is out of place.
  if (const auto selected = board.selected()) return PictureTiles::BoxOf(piece_in(*selected)).centre();
  for (int cell = 0; cell < PictureTiles::kCells; ++cell) {
    if (piece_in(cell) != cell) return PictureTiles::BoxOf(cell).centre();
  }
  NoWayOn("the picture is whole");
}

// The first direction of the shortest way out on which none of these ghosts catches the ball.
std::optional<int> WayOut(const GhostMaze& maze, const std::vector<GhostMaze::Cell>& chasers) {
  using Cell = GhostMaze::Cell;
  using Position = std::vector<std::pair<int, int>>;  // the ball, then the ghosts
  // Plays one step as a trial: the ball moves, then the ghosts give chase. A wall or a catch makes
  // the move impossible for the search.
  const auto roll = [&](const Position& position, int direction) -> std::optional<Position> {
    const Cell ball = Cell(position[0].first, position[0].second) + MG::kDirections[direction];
    if (!maze.IsOpen(ball)) return std::nullopt;
    Position next{{ball.x, ball.y}};
    // The top row is the exit. Getting there wins before the ghosts take their turn, so they are
    // neither moved nor kept in the position.
    if (ball.y == 0) return next;
    std::vector<Cell> ghosts;
    for (const auto& [x, y] : std::span(position).subspan(1)) ghosts.emplace_back(x, y);
    if (std::ranges::count(ghosts, ball) > 0) return std::nullopt;
    maze.Chase(ball, ghosts);
    // The second test is for a ghost that runs into the ball; the one before the chase is for a
    // ball that runs into a ghost.
    if (std::ranges::count(ghosts, ball) > 0) return std::nullopt;
    for (const Cell ghost : ghosts) next.emplace_back(ghost.x, ghost.y);
    return next;
  };
  const auto out = [](const Position& position) { return position[0].second == 0; };

  Position now{{maze.ball().x, maze.ball().y}};
  for (const Cell ghost : chasers) now.emplace_back(ghost.x, ghost.y);
  return FirstOfShortestWay(now, 4, roll, out);
}

// From a position that is lost, it runs for the exit to be caught and start again.
Vec2 NextMazeButton(const GhostMaze& maze) {
  auto direction = WayOut(maze, maze.ghosts());
  // Searched again without ghosts, where a missing way can only mean that the walls leave none.
  if (!direction) direction = WayOut(maze, {});
  if (!direction) NoWayOn("the maze has no exit");
  return MG::MG21_BUTTONS[*direction].centre();
}

}  // namespace

bool WayPastGhosts(const GhostMaze& maze) { return WayOut(maze, maze.ghosts()).has_value(); }

Vec2 MiddleOf(const MG::Outline& outline) {
  const world::Bounds bounds = world::BoundsOf(outline.polygon());
  return {bounds.mean_x, bounds.mean_y};
}

// The mechanisms and the keypad start over by themselves when a wrong beginning is played to its end.
Vec2 NextClick(const GameController& gc) {
  const Progress& saved = gc.progress;
  switch (gc.curmg) {
    case 2:
      return MG::MG2_MECHCORS[FirstDifference(saved.mg2_mechon, std::array{true, true, true, true, true})].centre();
    case 3:
      return MG::MG3_DETCORS[FirstDifference(saved.mg3_symbol, MG::MG3_SOL)];
    case 4:
      return NextTileOfRow(saved);
    case 5:
      return NextTileOfGrid(saved);
    case 6:
      return NextPlate(saved);
    case 9: {
      // A drawer's box depends on its present state, so the click must be aimed with the state as
      // saved now and not with the wanted one.
      const int drawer = FirstDifference(saved.mg9_drawerstate, MG::MG9_SOL[0]);
      return Drawers::BoxOf(drawer, saved.mg9_drawerstate[drawer]).centre();
    }
    case 10:
      return NextSafeButton(saved);
    case 12:
      return NextPictureTile(saved, gc.minigames.Get<PictureTiles>());
    case 14:
      // The number of keys typed so far is the index of the next one: after two keys it is the
      // third of the solution. The code must not be complete yet, or the index would run past its
      // end.
      return MG::MG14_BUTTONPOS[MG::MG14_SOL[gc.minigames.Get<CodeKeypad>().typed().size()]] +
             CodeKeypad::kKeySize / 2.f;
    case 15:
      return MG::MG15_SYMBOLPOS[FirstDifference(saved.mg15_symbol, MG::MG15_SOL)] + SymbolWheels::kWheelSize / 2.f;
    case 16:
      return MG::MG16_VALVEPOS[FirstDifference(saved.mg16_valves, MG::MG16_SOL)] + Valves::kValveSize / 2.f;
    case 18: {
      // The chains have to be pulled in the order of the solution, and the progress counts how far
      // that has come. at() throws when no chain is left.
      const int chain = MG::MG18_SOL.at(saved.mg18_nextchain);
      // Halfway across the chain and four fifths along its height, measured from its hanging
      // place.
      return Chains::HangingPlace(chain) + MG::MG18_CHAINSIZE[chain] * Vec2{0.5f, 0.8f};
    }
    case 19:
      return gc.minigames.HintSpot(19);
    case 21:
      return NextMazeButton(gc.minigames.Get<GhostMaze>());
    default:
      NoWayOn(fmt::format("{} is no puzzle of single clicks", gc.curmg));
  }
}

}  // namespace harness
