// The thinking behind the puzzles that are played one click at a time.
#pragma once

#include "engine/geometry.h"
#include "world/mg.h"

namespace game {
class GameController;
class GhostMaze;
}  // namespace game

namespace harness {

// Where to click next on the board of `curmg`, in design pixels. Throws when there is no way on.
engine::Vec2 NextClick(const game::GameController& gc);

// Whether the ball can still reach the exit.
bool WayPastGhosts(const game::GhostMaze& maze);

engine::Vec2 MiddleOf(const world::MG::Outline& outline);

}  // namespace harness
