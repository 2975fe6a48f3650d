// Watches the progress frame by frame, from one start of the application to the next.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "game/progress.h"

namespace playthrough {

class Witness {
 public:
  // With a folder, a save is written there for each step.
  explicit Witness(std::filesystem::path saves) : saves_(std::move(saves)) {}

  // After every frame. Throws a Fault when a game that was left in good order comes back with something lost.
  void Watch();
  // The application has ended. Without its quit callbacks it may lose whatever came after the last autosave.
  void SeeEnd(bool in_good_order);

  // As last seen; none before the first game.
  const std::optional<game::Progress>& progress() const { return latest_; }

 private:
  void CheckResumed() const;
  void WriteSaves();

  std::filesystem::path saves_;
  bool in_game_ = false;
  bool must_resume_ = false;
  std::optional<game::Progress> latest_;
  std::optional<game::Progress> at_rest_;  // outside sequences and hidden-object scenes
  game::Progress::Flags<world::AC::NUMACTIONS> seen_open_{}, written_{};
};

}  // namespace playthrough
