// Every component that the game's scenes may name.
#pragma once

#include "engine/registry.h"

namespace app {

engine::Registry MakeRegistry();

}  // namespace app
