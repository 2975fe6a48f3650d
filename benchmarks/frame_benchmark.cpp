// An ordinary frame, in every place: its logic with the whole interface, its draw calls, and drawing it in software.
#include "benchmarks/measure.h"
#include "benchmarks/places.h"

namespace benchmarks {
namespace {

constexpr engine::Vec2 kOverThePicture(512, 500);

// Starts the game in each place, with the pointer over the picture, and has `measure` look at it.
void InEachPlace(benchmark::State& state, const std::function<void(harness::Game&, const std::string&)>& measure) {
  for ([[maybe_unused]] auto once : state) {
    for (const std::string& place : Places(state.range())) {
      harness::Game game({.arrange = [&](game::Progress& progress) { LoadPlace(place, progress); }});
      game.MoveMouse(kOverThePicture);
      measure(game, place);
    }
  }
}

void FrameLogic(benchmark::State& state) {
  constexpr int kFrames = 120, kTries = 5;
  Series logic, calls;
  InEachPlace(state, [&](harness::Game& game, const std::string& place) {
    std::vector<double> tries;
    for (int i = 0; i < kTries; ++i) tries.push_back(Seconds([&] { game.Step(kFrames); }));
    std::ranges::sort(tries);
    logic.Add(tries[kTries / 2] / kFrames * 1e6, place);
    calls.Add(static_cast<double>(game.Draw().batches().size()), place);
  });
  const std::string slowest = logic.Report(state, "us");
  state.SetLabel("slowest " + slowest + ", most calls " + calls.Report(state, "draw_calls"));
}
BENCHMARK(FrameLogic)->Apply(AsTour);

// The share of a core that a place takes while the player only looks at it. Fog, clips and twinkles go on moving.
void IdlePlace(benchmark::State& state) {
  constexpr int kFrames = 120;
  Series shares;
  InEachPlace(state, [&](harness::Game& game, const std::string& place) {
    Display display(game);
    display.Frame();
    const double seconds = Seconds([&] {
      for (int frame = 0; frame < kFrames; ++frame) display.Frame();
    });
    shares.Add(100 * seconds / (kFrames * game.platform().frameSeconds), place);
  });
  state.SetLabel("busiest " + shares.Report(state, "percent"));
}
BENCHMARK(IdlePlace)->Apply(AsTour);

}  // namespace
}  // namespace benchmarks
