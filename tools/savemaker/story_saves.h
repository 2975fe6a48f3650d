// The saves from along the story, taken while the auto-solver plays the walkthrough.
#pragma once

#include <filesystem>

namespace savemaker {

// saves/debug: one where the walkthrough first has something to do in a location, and one at each minigame and
// hidden-object scene. saves/replays and saves/previews: those that the scene "ExtrasMenu" lists.
void WriteStorySaves(const std::filesystem::path& pack);

}  // namespace savemaker
