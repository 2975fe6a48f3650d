// The story's scripted actions: what happens when an item is used on a spot (0 to 110) or an event occurs (500 to 534).
#pragma once

namespace game {

class GameController;

// Runs this frame's step of the script that `action` names. False, with nothing done, when there is no such script.
bool RunAction(GameController& gc);

}  // namespace game
