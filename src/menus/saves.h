// The keys by which the menus know how far a player is, and the ways in which they hand a save to the game.
#pragma once

#include <string_view>

#include "save/game_state.h"

namespace menus {

// In the profile, from the start of a game to its ending.
inline constexpr std::string_view DIFFICULTY_FLAG = "difficulty_selected";
// In the profile and in the global settings, once the ending was reached.
inline constexpr std::string_view kGameFinished = "game_finished";

// What the current player's file holds; nothing when it is missing or damaged.
save::GameState ReadCurrentProfile();

enum class Saving { Allowed, Off };

// Makes a save of the content pack the current player's, leaving the file as it is for now. Throws when the pack has no
// such save.
void InstallShippedSave(std::string_view asset, Saving saving);

}  // namespace menus
