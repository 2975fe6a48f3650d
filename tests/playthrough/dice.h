// The player's own chance, apart from the game's. The same seed gives the same throws with any standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace playthrough {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Seed() { return engine_(); }
  int Below(int end) { return static_cast<int>(engine_() % end); }
  bool OneIn(int times) { return Below(times) == 0; }
  float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(kFine)) / kFine; }

  // The range must not be empty.
  template <class Range>
  auto OneOf(const Range& range) {
    return *std::next(std::begin(range), Below(static_cast<int>(std::size(range))));
  }

 private:
  static constexpr int kFine = 1 << 20;

  std::mt19937_64 engine_;
};

}  // namespace playthrough
