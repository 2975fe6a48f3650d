// What the automatic player reads off the running application. Nothing here changes the game.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/object.h"
#include "game/game_controller.h"

namespace playthrough {

// The game did not do what a player may expect of it.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A controller exists and has loaded its save.
bool InGame();
// Throws outside the game.
const game::GameController& Game();

// The player may act: no sequence runs or is about to, and no closeup is on the move.
bool AtRest();
// The microscope's view or its pipette takes every click until it is done with.
bool BoardHoldsPlayer();
// A line, a letter or the phone asks to be clicked away.
bool AsksForClick();
bool IsZoomedIn();
// The hint button shows a minigame's skip meter.
bool HintButtonSkips();
// The uppermost dialog, or none.
engine::Object* OpenDialog();

int StepsDone(const game::Progress& progress);
int MinigamesDone(const game::Progress& progress);
int ScenesDone(const game::Progress& progress);

// Where things stand, in a line.
std::string Describe();

}  // namespace playthrough
