// Random numbers from the platform's seed: the same seed gives the same numbers on every machine.
#pragma once

namespace engine {

class Random {
 public:
  // From `min` up to, but without, `end`; `min` when the range is empty.
  static int Range(int min, int end);
  static float Range(float min, float max);
  // From 0 up to 1.
  static float Value();
};

}  // namespace engine
