// Stereo sound in memory, and the chance that gives the same sound every time.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace painter::sound {

inline constexpr int kSampleRate = 44100;

using Frame = std::array<float, 2>;  // left and right
using Samples = std::vector<Frame>;

inline size_t FrameCount(double seconds) {
  return seconds > 0 ? static_cast<size_t>(std::llround(seconds * kSampleRate)) : 0;
}

// The standard distributions differ between libraries, so this one is spelled out.
class Chance {
 public:
  explicit Chance(std::string_view seed) {
    for (const char c : seed) state_ = (state_ ^ static_cast<uint8_t>(c)) * 0x100000001b3;
  }

  double Unit() {
    state_ = state_ * 6364136223846793005 + 1442695040888963407;
    return static_cast<double>(state_ >> 40) / (1 << 24);
  }
  double Signed() { return 2 * Unit() - 1; }

 private:
  uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace painter::sound
