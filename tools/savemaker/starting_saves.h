// The saves from which a game begins.
#pragma once

#include <filesystem>

namespace savemaker {

// saves/new_game, at the easiest level, and saves/default, which the game falls back on when it is given none.
void WriteStartingSaves(const std::filesystem::path& pack);

}  // namespace savemaker
