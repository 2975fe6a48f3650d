// Saving a game near its end.
#include <benchmark/benchmark.h>

#include "benchmarks/places.h"
#include "save/player_prefs_x.h"

namespace benchmarks {
namespace {

// The progress goes into the store, and the store into XML text. Writing and syncing the file is the disk's affair.
void SaveAsText(benchmark::State& state) {
  const auto in_last_place = [](game::Progress& progress) {
    LoadPlace(Places(1).back(), progress);
    progress.curhos = -1;  // a hidden-object scene is never saved
  };
  harness::Game game({.arrange = in_last_place});
  std::string text;
  for ([[maybe_unused]] auto round : state) {
    if (!game.gc().saves.SaveGame(0)) state.SkipWithError("the game refuses to be saved");
    text = save::PlayerPrefsX::gameState().ToXml();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SaveAsText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
