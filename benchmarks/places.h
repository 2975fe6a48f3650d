// The shipped game at each of its places, as the story leaves them on the first visit.
#pragma once

#include <string>
#include <vector>

#include "harness/game.h"

namespace benchmarks {

// The names of the debug saves, such as "017_Loc012", in the story's order: every `stride`th of them.
std::vector<std::string> Places(long stride);
// Changes `progress` to that of a place's save.
void LoadPlace(const std::string& place, game::Progress& progress);

// Runs frames as a window without a GPU does, short of handing the pixels to the system.
class Display {
 public:
  explicit Display(harness::Game& game) : game_(game) {}

  void Draw();
  void Frame();

 private:
  harness::Game& game_;
  engine::DrawList list_;
};

}  // namespace benchmarks
