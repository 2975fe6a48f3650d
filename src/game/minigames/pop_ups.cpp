// The rules that the moles and the gallery's targets share.
#include "game/minigames/pop_ups.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/minigames/countdown.h"
#include "game/scripts/script.h"
#include "world/mg.h"

namespace game {
namespace {

// Holds the timing and the state steps of things that pop up, without touching their sprites. The
// caller owns the states, timers and elapsed time and passes them in each frame; the pace, taken
// from the elapsed time, shortens both the gaps and the stays.
constexpr int kDraws = 10;
constexpr float kGrace = 0.5f;  // a round goes on this much longer than its clock shows
constexpr int kTickSound = 23;
constexpr float kTickVolume = 0.5f;

// The pace rises every three seconds.
float Pace(float elapsed) { return std::trunc(elapsed / 3); }

}  // namespace

bool RunRoundClock(Script& s, float& elapsed, float length) {
  const int second = static_cast<int>(elapsed);
  elapsed += s.dt();
  if (elapsed > length + kGrace) return false;
  if (static_cast<int>(elapsed) != second) s.Sound(kTickSound, kTickVolume);
  return true;
}

std::optional<int> PickPopUp(std::span<const PopUp> states) {
  // Random draws can keep landing on busy places, so after ten of them the first one that is down
  // is taken.
  for (int draw = 0; draw < kDraws; ++draw) {
    const int drawn = engine::Random::Range(0, static_cast<int>(states.size()));
    if (states[drawn] == PopUp::Down) return drawn;
  }
  const auto down = std::ranges::find(states, PopUp::Down);
  if (down == states.end()) return std::nullopt;
  return static_cast<int>(down - states.begin());
}

float PopUpInterval(float first_interval, float elapsed) { return first_interval - Pace(elapsed) * 0.06f; }

// Ten seconds in, the pace is 3: that takes 0.03 from the stay, while two lost rounds add 0.2.
float PopUpStay(float first_stay, float elapsed, int rounds_lost) {
  return first_stay - Pace(elapsed) * 0.01f + static_cast<float>(rounds_lost) * 0.1f;
}

// Takes one step at a time, so the stay is fixed when the rise ends and later changes of pace
// don't touch it.
bool AdvancePopUp(PopUp& state, float& timer, bool under_way, float stay, float dt) {
  if (state == PopUp::Sinking && !under_way) {
    state = PopUp::Down;
  } else if (state == PopUp::Rising && !under_way) {
    state = PopUp::Up;
    timer = stay;
  } else if (state == PopUp::Up && RunsOut(timer, dt)) {
    state = PopUp::Sinking;
    return true;
  }
  return false;
}

void CountLostRound(int& rounds_lost) { rounds_lost = std::min(rounds_lost + 1, world::MG::kMostRoundsCounted); }

}  // namespace game
