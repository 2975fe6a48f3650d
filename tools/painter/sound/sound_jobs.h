// The pack's sounds, as jobs for the painter.
#pragma once

#include <filesystem>
#include <vector>

#include "painter/pack.h"

namespace painter {

// One Ogg Vorbis file below snd/ for each recipe in the content folder's sounds/.
std::vector<Job> SoundJobs(const std::filesystem::path& content);

}  // namespace painter
