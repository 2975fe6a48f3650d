// The size of the space that the game draws in.
#pragma once

#include "engine/geometry.h"

namespace interface {

// Its y runs down; the location's picture takes the top 600 units.
inline constexpr engine::Vec2 kDesignSize{1024, 768};

}  // namespace interface
