// The thinking behind the puzzles that are played one click at a time.
#pragma once

#include "engine/geometry.h"

namespace game {
class GameController;
}

namespace harness {

// Where to click next on the board of `curmg`, in design pixels. Throws when there is no way on.
engine::Vec2 NextClick(const game::GameController& gc);

}  // namespace harness
