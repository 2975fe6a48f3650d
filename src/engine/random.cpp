// Random numbers. The standard's distributions differ between libraries, so only its generator is used.
#include "engine/random.h"

#include <random>

#include "engine/application.h"

namespace engine {
namespace {

struct Generator {
  std::mt19937_64 next{Application::Current().platform().RandomSeed()};
};

}  // namespace

int Random::Range(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Service<Generator>().next() % count));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr int kBits = 24;  // all that a float holds
  return static_cast<float>(Service<Generator>().next() >> (64 - kBits)) / (1 << kBits);
}

}  // namespace engine
