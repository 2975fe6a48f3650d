// SDL's events in the engine's terms.
#pragma once

#include <optional>

#include "engine/platform.h"

union SDL_Event;

namespace platform {

// None for an event that the engine has no use for. The window's size is given in both of its units.
std::optional<engine::PlatformEvent> Translate(const SDL_Event& event, engine::Vec2 points, engine::Vec2 pixels);

}  // namespace platform
