// The shipped game, headless, in its "Game" scene.
//
//   harness::Game game({.arrange = [](game::Progress& p) { p.curloc = Place::Watermill; }, .items =
//   {Item::DoorHandle}}); game.Use(Item::DoorHandle, 68); game.Settle();
//   EXPECT_TRUE(game.progress().actiondone[AC::AC_USE_008_068]);
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "game/game_controller.h"
#include "harness/aim.h"
#include "harness/hands.h"
#include "support/app.h"

namespace harness {

// The pack that the build has made.
std::filesystem::path ContentFolder();

enum class Start {
  Playing,  // a new game whose first phone message has been read, with the tutorial off
  NewGame,  // from its very first frame
  Resume,   // the save in the data folder
};

struct GameOptions {
  Start start = Start::Playing;
  // These change the progress before it is loaded; `items` replaces the inventory.
  std::function<void(game::Progress&)> arrange;
  std::optional<std::vector<int>> items;
  // Without the interface nobody listens, no location scene is loaded, and a design pixel is a screen pixel.
  bool with_interface = true;
  // False: the constructor returns after the controller's first frame.
  bool wait_for_rest = true;
  platform::Device device;
  std::filesystem::path data_folder;  // empty: a new one that goes with the game
  std::uint64_t seed = 1;
};

// What cannot be done or does not come about throws std::runtime_error, saying where the game stands.
class Game : public support::App {
 public:
  explicit Game(const GameOptions& options = {});

  game::GameController& gc() const { return *game::GameController::_instance; }
  game::Progress& progress() const { return gc().progress; }
  std::string Describe() const;

  // The player can act: no sequence runs or is about to, and no closeup is on the move.
  bool AtRest() const;
  // Only lets time pass.
  void WaitForRest(double at_most_seconds = 120);
  // Also clicks away the phone, letters and lines that wait, and answers dialogs with "Ok" or "No".
  void Settle(double at_most_seconds = 120);

  // Each runs frames until the game has taken the click.
  void ClickAt(engine::Vec2 design);
  // A detail of the open closeup, or else of the location.
  void ClickDetail(int row);
  void Use(int item, int detail);
  engine::Vec2 PointOn(int row) const { return harness::PointOnDetail(gc(), row); }
  engine::Vec2 PointOnObject(int object) const { return harness::PointOnObject(gc(), object); }

  // Goes there as a script would, and settles.
  void Visit(int location);
  // Has the auto-solver perform the walkthrough until that step is the first open one.
  void SolveUpTo(int step);

  Hands hands{*this};

 private:
  bool MayWaitForClick() const;

  bool with_interface_;
};

}  // namespace harness
