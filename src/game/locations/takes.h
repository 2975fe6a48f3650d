// What taking each item does to the world, at the three moments of the sequence.
#pragma once

#include "engine/geometry.h"

namespace game {

class GameController;

// The item leaves the view and its step is marked. Answers where its flight to the bar starts.
engine::Vec2 LiftItem(GameController& gc, int item);
// It has arrived in the inventory. True when the player is done with this place.
bool SettleItem(GameController& gc, int item);
// Leads on from there.
void LeaveWithItem(GameController& gc, int item);

}  // namespace game
