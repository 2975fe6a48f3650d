// Going from place to place: the longest frame of each change, decoding and drawing included, and the memory held.
#include <algorithm>
#include <utility>

#include "benchmarks/measure.h"
#include "benchmarks/places.h"
#include "world/places.h"
#include "world/walkthrough.h"

namespace benchmarks {
namespace {

// From the frame that leaves a place until the next has faded in and had time to show all that it holds.
double LongestFrameOfChange(harness::Game& game, Display& display, int location) {
  constexpr int kFramesAfter = 10;
  double longest = Seconds([&] {
    game.gc().GoTo(location);
    display.Frame();
  });
  for (int after = 0; after < kFramesAfter; after += game.gc().ss != game::SS_INITLOC) {
    longest = std::max(longest, Seconds([&] { display.Frame(); }));
  }
  return longest;
}

void LocationChange(benchmark::State& state, const platform::Device& device) {
  Series longest;
  for ([[maybe_unused]] auto once : state) {
    for (const std::string& place : Places(state.range())) {
      int location = 0, scene = -1;
      const auto start_elsewhere = [&](game::Progress& progress) {
        LoadPlace(place, progress);
        const bool at_hotel = progress.curloc == world::Place::HotelFront;
        location = std::exchange(progress.curloc, at_hotel ? world::Place::HotelCorridor : world::Place::HotelFront);
        scene = std::exchange(progress.curhos, -1);
      };
      harness::Game game({.arrange = start_elsewhere, .device = device});
      Display display(game);
      display.Frame();
      game.progress().curhos = scene;
      longest.Add(LongestFrameOfChange(game, display, location) * 1e3, place);
    }
  }
  state.SetLabel("slowest " + longest.Report(state, "ms"));
}
BENCHMARK_CAPTURE(LocationChange, desktop, platform::Device::Desktop())->Apply(AsTour);

// One game, which the auto-solver takes through the story while every nth step is drawn. What the second half holds at
// most, against the first, tells whether anything is left behind.
void MemoryOverAGame(benchmark::State& state) {
  constexpr int kSteps = world::AC::NUMACTIONS - 1;
  std::array<double, 2> halves{};
  ForgetPeak();
  for ([[maybe_unused]] auto once : state) {
    harness::Game game;
    Display display(game);
    for (int step = 0; step < kSteps; step += static_cast<int>(state.range())) {
      game.SolveUpTo(step);
      display.Frame();
      game.ClearLog();
      double& half = halves[2 * step / kSteps];
      half = std::max(half, ResidentMiB());
    }
  }
  state.counters["MiB_first_half"] = halves[0];
  state.counters["MiB_second_half"] = halves[1];
  state.counters["MiB_peak"] = PeakMiB();
}
BENCHMARK(MemoryOverAGame)->Apply(AsTour);

}  // namespace
}  // namespace benchmarks
