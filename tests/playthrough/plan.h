// The automatic player's knowledge of the story: what each step takes, and the ways between the locations.
#pragma once

#include <optional>
#include <vector>

#include "game/game_controller.h"

namespace playthrough {

// A row of the walkthrough with the item and the detail that serve for it as the game stands.
using Task = world::AC::WalkthroughStep;

Task TaskOf(const game::GameController& gc, int step);
// The first open step that can be worked on from where the player is; none when the story is over.
std::optional<int> StepInTurn(const game::Progress& progress);
// The step is open, its item is carried, and its spot is shown somewhere within walking distance.
bool LooksPossible(const game::GameController& gc, int step);
// The shown detail that opens the closeup, or -1.
int WayIntoCloseup(const game::Progress& progress, int closeup);

// The location that a click on the detail leads to, or -1.
int Destination(const game::Progress& progress, int detail);

inline constexpr int kBack = -1;
// A shortest walk: the details to click, or kBack. None when there is no way.
std::optional<std::vector<int>> Route(const game::Progress& progress, int from, int to);

}  // namespace playthrough
