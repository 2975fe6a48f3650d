// Packs samples as an Ogg Vorbis file.
#pragma once

#include <string>

#include "painter/sound/samples.h"

namespace painter::sound {

// The bytes of the file, the same every time, which decodes to exactly as many samples.
std::string EncodeOgg(const Samples& samples);

}  // namespace painter::sound
