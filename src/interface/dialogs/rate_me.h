// Asking the player to rate the game: once at each of a few locations, until they have.
#pragma once

#include <vector>

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

class TheOmbrelXsellRateMePrompter final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;
  void OnSwitchedToRegularLocation(int locationIndex) override;

 private:
  Handle<Object> dialogParent;
  engine::Template dialog_;
  std::vector<int> locations;
};

class InGameRateMeDialog final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void OnRate();
};

}  // namespace interface
