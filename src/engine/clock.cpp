// The game's time.
#include "engine/clock.h"

#include <algorithm>

#include "engine/service.h"

namespace engine {
namespace {

// Holds the one set of times that Advance moves on and the other functions read, so all callers
// within a frame see the same values.
struct Time {
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  std::uint64_t frame = 0;
  float scale = 1;
};

}  // namespace

float Clock::Delta() { return Service<Time>().delta; }
double Clock::Now() { return Service<Time>().now; }
float Clock::UnscaledDelta() { return Service<Time>().unscaledDelta; }
double Clock::UnscaledNow() { return Service<Time>().unscaledNow; }
std::uint64_t Clock::Frame() { return Service<Time>().frame; }
float Clock::TimeScale() { return Service<Time>().scale; }
// A negative scale becomes 0, which stops Now but not UnscaledNow.
void Clock::SetTimeScale(float scale) { Service<Time>().scale = std::max(scale, 0.F); }

void Clock::Advance(float seconds) {
  Time& time = Service<Time>();
  // A stall of 2 seconds counts as 1/3, and at scale 0.5 delta is then 1/6.
  time.unscaledDelta = std::clamp(seconds, 0.F, kLongestFrame);
  time.delta = time.unscaledDelta * time.scale;
  time.unscaledNow += time.unscaledDelta;
  time.now += time.delta;
  ++time.frame;
}

}  // namespace engine
