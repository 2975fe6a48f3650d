// For testers, in cheat mode: F7 restarts the game from the next of the debug saves in the pack.
#pragma once

#include <string>
#include <vector>

#include "interface/fwd.h"
#include "save/game_state.h"

namespace interface {

// In a scene other than "Game", it also starts the game from the save that was chosen last.
class DebugSceneLoader final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;

  // The file that remembers the chosen save.
  save::GameState createDebugGameState() const;
  void LoadNextSave();

  std::string folder_;
  std::vector<std::string> debugSaves;
  int cSaveIndex = 0;
  bool reloadScene = false;  // waiting for the old game scene to go
};

}  // namespace interface
