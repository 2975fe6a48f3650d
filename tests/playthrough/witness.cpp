// Checking that nothing is lost, and writing a save for each step.
#include "playthrough/witness.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "playthrough/sight.h"
#include "save/player_prefs_x.h"

namespace playthrough {
namespace {

using game::Progress;
using save::GameState;
using save::PlayerPrefsX;
using world::AC::NUMACTIONS;

// What the save routine makes of the progress on top of `store`. The game's own store is left as it was.
GameState Written(const Progress& progress, GameState store) {
  std::swap(store, PlayerPrefsX::gameState());
  progress.Save(0);
  std::swap(store, PlayerPrefsX::gameState());
  return store;
}

// Clocks, and what loading works out afresh.
bool MayDiffer(std::string_view key) {
  constexpr std::array kKeys = {"p0_loctimer", "p0_helptimer", "p0_hintmeter", "p0_skipmeter", "p0_invidx"};
  return std::ranges::any_of(kKeys, [&](std::string_view start) { return key.starts_with(start); });
}

// Empty when there are none.
std::string Differences(const Progress& before, const Progress& after) {
  GameState blank("");
  blank.CreateEmpty();
  const GameState was = Written(before, blank);
  const GameState is = Written(after, blank);
  std::string list;
  for (const auto& [key, value] : was.data()) {
    if (is.GetValue(key) != value && !MayDiffer(key))
      list += fmt::format(" {}: {} -> {};", key, value, is.GetValue(key));
  }
  return list;
}

}  // namespace

void Witness::Watch() {
  const bool was_in_game = std::exchange(in_game_, InGame());
  if (!in_game_) {
    if (was_in_game && latest_->NextStep() == NUMACTIONS) WriteSaves();
    return;
  }
  if (!was_in_game) {
    if (must_resume_) CheckResumed();
    at_rest_ = Game().progress;
    must_resume_ = true;
  }
  latest_ = Game().progress;
  if (!Game().IsGameInteractable() || Game().IsHogSceneActive()) return;
  at_rest_ = latest_;
  WriteSaves();
}

void Witness::SeeEnd(bool in_good_order) {
  in_game_ = false;
  must_resume_ &= in_good_order;
}

// A sequence that hands over to a story video saves by itself, so the very last state counts too.
void Witness::CheckResumed() const {
  const std::string lost = Differences(*at_rest_, Game().progress);
  if (!lost.empty() && !Differences(*latest_, Game().progress).empty()) {
    throw Fault("the game does not come back as it was left:" + lost);
  }
}

// A step that a new game has marked already counts when its turn comes. The last one has no rest after it.
void Witness::WriteSaves() {
  if (saves_.empty()) return;
  const int next = latest_->NextStep();
  for (int step = 0; step < NUMACTIONS; ++step) {
    const bool done = latest_->actiondone[step];
    seen_open_[step] |= !done;
    if (!done || written_[step] || !(seen_open_[step] || step < next)) continue;
    written_[step] = true;
    std::filesystem::create_directories(saves_);
    Written(*latest_, PlayerPrefsX::gameState()).Save((saves_ / fmt::format("{:03}.xml", step)).string(), true);
  }
}

}  // namespace playthrough
