// The story from end to end, by the auto-solver.
#include <gmock/gmock.h>

#include "harness/game.h"

namespace game {
namespace {

using namespace world;

TEST(Walkthrough, TheAutoSolverCarriesANewGameToTheEnd) {
  harness::Game game({.start = harness::Start::NewGame});
  game.Settle();
  game.SolveUpTo(AC::NUMACTIONS - 1);
}

}  // namespace
}  // namespace game
