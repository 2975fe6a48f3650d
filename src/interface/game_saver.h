// Saves the game a little after each arrival, and at once whenever the player leaves the application.
#pragma once

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

class GameSaver final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;
  void OnSwitchedToRegularLocation(int locationIndex) override;

 private:
  void Update() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnQuit() override;
  void Save(std::string_view announcement);

  Handle<bridge::IGameAPI> game;
  float autosaveTime = 0;
  float autosaveTimer = 0;  // armed while above 0
};

}  // namespace interface
