// Finds and loads the debug saves, and draws frames.
#include "benchmarks/places.h"

#include <algorithm>

#include "save/player_prefs_x.h"

namespace benchmarks {

// Picks saves by name, loads one through the preference store into a progress, and steps and draws
// the running game.
std::vector<std::string> Places(long stride) {
  std::vector<std::string> all, chosen;
  for (const auto& file : std::filesystem::directory_iterator(harness::ContentFolder() / "saves/debug")) {
    all.push_back(file.path().stem());
  }
  // A directory is listed in no fixed order. A stride of 16 then takes 0, 16, 32; it must be above
  // 0 for the loop to end.
  std::ranges::sort(all);
  for (long i = 0; i < std::ssize(all); i += stride) chosen.push_back(all[i]);
  return chosen;
}

void LoadPlace(const std::string& place, game::Progress& progress) {
  save::PlayerPrefsX::LoadFromTextAsset("saves/debug/" + place);
  progress.Load(0);
}

void Display::Draw() {
  game_.application().Draw(list_);
  game_.platform().Present(list_);
}

void Display::Frame() {
  game_.Step();
  Draw();
}

}  // namespace benchmarks
