// Where on the game's picture a click reaches something. All positions are design pixels.
#pragma once

#include "engine/geometry.h"

namespace game {
class GameController;
}

namespace harness {

// A detail is one of the open closeup, or else of the location.
bool DetailIsShown(const game::GameController& gc, int row);
bool DetailHolds(const game::GameController& gc, int row, engine::Vec2 point);
// The detail that a click there would reach, or -1.
int DetailAt(const game::GameController& gc, engine::Vec2 point);

// A point at which a click reaches that detail and no other. Throws std::runtime_error when there is none.
engine::Vec2 PointOnDetail(const game::GameController& gc, int row);
// Likewise for an object of the hidden-object scene, by its pixels.
engine::Vec2 PointOnObject(const game::GameController& gc, int object);

}  // namespace harness
