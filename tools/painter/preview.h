// Pictures for the artist: places as the game shows them, and sheets of all that lies over them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "painter/plan/plan.h"

namespace painter {

// Writes <name>.png for a place as at a new game, and <name>-all.png with everything else of the plans.
void WritePreview(const std::vector<const Plan*>& plans, const std::filesystem::path& folder, const std::string& name);

}  // namespace painter
