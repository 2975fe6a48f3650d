// The game's time, which advances once a frame by what the platform reports.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr float kFixedStep = 0.02F;
  // A longer frame (a stall, a suspended process) counts as this long.
  static constexpr float kLongestFrame = 1.F / 3;

  // Seconds of this frame, and since the start, under the time scale.
  static float Delta();
  static double Now();
  static float UnscaledDelta();
  static double UnscaledNow();
  static std::uint64_t Frame();

  static float TimeScale();
  // Applies from the next frame.
  static void SetTimeScale(float scale);

 private:
  friend class Application;
  static void Advance(float seconds);
};

}  // namespace engine
