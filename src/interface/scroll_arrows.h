// Scrolling by the arrow buttons of the inventory and the map.
#pragma once

#include "engine/input.h"
#include "engine/ui/scroll_view.h"

namespace interface {

// Keeps the view moving at the speed that an arrow asked for, and forgets that speed when the press ends.
inline void ScrollWhilePressed(engine::ScrollView& view, float& scrollVelocity) {
  if (!engine::Input::ButtonHeld(engine::kLeftButton)) scrollVelocity = 0;
  if (scrollVelocity != 0) view.velocity = {scrollVelocity, 0};
}

}  // namespace interface
