// The minigames' own timers.
#pragma once

namespace game {

// Counts `seconds` down by one frame, and answers whether they are over.
inline bool RunsOut(float& seconds, float dt) {
  seconds -= dt;
  return seconds <= 0;
}

}  // namespace game
