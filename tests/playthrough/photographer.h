// Takes one picture of everything that there is to see, with a detour where the story does not lead past it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "support/app.h"

namespace playthrough {

class Photographer {
 public:
  // Without a folder it does nothing.
  explicit Photographer(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // After every frame.
  void Watch(support::App& app);
  // Between the player's gestures: lingers over a new sight, or opens one that is a press away. False when there is
  // neither.
  bool LookAround(support::App& app);
  // After the credits the main menu has the other games open, and Play asks whether to start again.
  void LookAtFinishedMenu(support::App& app);

  int taken() const { return static_cast<int>(taken_.size()); }

 private:
  bool Open(support::App& app, std::string_view control, std::string_view occasion = "");

  std::filesystem::path folder_;
  std::set<std::string> taken_;
  std::set<std::string> opened_;
  std::string subject_;
  double in_view_ = 0;  // seconds
};

}  // namespace playthrough
