// The automatic player, from the first logo to the credits.
#include <benchmark/benchmark.h>

#include "playthrough/run.h"

namespace benchmarks {
namespace {

void Playthrough(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    if (!playthrough::Run({}).Play()) state.SkipWithError("the player is stuck");
  }
}
BENCHMARK(Playthrough)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace benchmarks
