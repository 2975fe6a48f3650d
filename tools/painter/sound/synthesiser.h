// Plays a recipe into samples.
#pragma once

#include "painter/sound/recipe.h"
#include "painter/sound/samples.h"

namespace painter::sound {

// The finished sound: with its echo, at its level, and either faded to silence or closed into a loop.
Samples Synthesise(const Recipe& recipe);

}  // namespace painter::sound
