// The controller's own main menu. The front end's scenes have taken its place; only an ending that the controller plays
// itself (apiPlaySubtitledVideos) and the built-in pause menu lead here.
#pragma once

#include "game/menu/controls.h"
#include "game/menu/main_menu_view.h"
#include "game/menu/players_screen.h"
#include "game/states.h"

namespace game {

class MainMenu {
 public:
  explicit MainMenu(GameController& gc) : gc_(gc) {}

  // Enters GS_MAINMENU.
  void InitMainMenu();
  void FreeMainMenu();
  void FM_MainMenu();

 private:
  void FM_MainMenu_Normal();
  void FM_MainMenu_Options();
  void FM_MainMenu_StartGame();
  void FM_MainMenu_CDL();
  void FM_MainMenu_Credits();
  void FM_MainMenu_Exit();
  void ChooseGame();
  void ShowOpeningCard();
  void Open(MMSS screen, int first_phase = 0);

  GameController& gc_;
  MainMenuView view_;
  VolumeSliders sliders_{gc_};
  PlayersScreen players_{gc_, view_};
};

}  // namespace game
