// A developer's tool that plays the walkthrough without waiting for anything.
#pragma once

namespace game {

class GameController;

// Called in SS_NORMAL. Does one thing towards the first open step: goes to its location, opens its closeup, or
// performs it.
void PerformNextAction(GameController& gc);

}  // namespace game
