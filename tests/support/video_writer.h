// Encodes a test's video.
#pragma once

#include "support/pack.h"

namespace support {

void WriteVideo(const std::filesystem::path& file, const VideoFixture& video);

}  // namespace support
