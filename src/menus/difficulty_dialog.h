// Begins a new game at the difficulty that the player picks.
#pragma once

#include <string>

#include "menus/fwd.h"

namespace menus {

class MainMenu;

class DifficultyDialog final : public engine::Component {
 public:
  static constexpr int CASUAL_MODE = 0;
  static constexpr int NORMAL_MODE = 1;
  static constexpr int HARD_MODE = 2;

  void Bind(Binder& bind) override;

  void OnModeChange();
  // The player's file stays as it is until the game first saves.
  void OnStartGame();
  // The window's own button closes it; there is nothing to undo.
  void OnCancel() {}

  Handle<MainMenu> mainMenu;

 private:
  void Start() override { OnModeChange(); }
  int Mode() const;

  Handle<engine::Label> title;
  Handle<engine::Label> desc;
  Handle<engine::Slider> slider;
  std::string newGameSave;  // a resource name
};

}  // namespace menus
