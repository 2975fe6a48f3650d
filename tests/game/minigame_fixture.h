// The shipped game, played by the auto-solver up to one minigame and standing at its board.
#pragma once

#include <string>
#include <vector>

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "harness/game.h"
#include "harness/minigame_player.h"

namespace game {

// What the interface is told.
class Onlooker final : public bridge::BaseGameListener {
 public:
  void OnAchievementUnlocked(std::string_view name) override { achievements.emplace_back(name); }
  void OnMinigameActivated() override { skip_shown = true; }
  void OnMinigameDeactivated() override { skip_shown = false; }

  std::vector<std::string> achievements;
  bool skip_shown = false;
};

class AtBoard : public harness::Game {
 public:
  explicit AtBoard(AC::ACT step, harness::GameOptions options = {}) : Game(WithThreeGhosts(std::move(options))) {
    SolveUpTo(step);
    Visit(AC::ACTION[step].location);
    onlooker.achievements.clear();
    ClearLog();
  }

  template <class T>
  T& board() const {
    return gc().minigames.Get<T>();
  }

  // A click, and all that comes of it.
  void Play(Vec2 design) {
    ClickAt(design);
    player.Settle();
  }

  harness::MinigamePlayer player{*this};
  Onlooker& onlooker = engine::Scenes::CreateObject("Onlooker").Add<Onlooker>();

 private:
  static harness::GameOptions WithThreeGhosts(harness::GameOptions options) {
    if (!options.arrange) options.arrange = [](Progress& p) { p.difflevel = 2; };
    return options;
  }
};

}  // namespace game
