// The built-in main menu's list of players: choosing, creating and deleting one.
#pragma once

#include <string>

#include "game/menu/main_menu_view.h"

namespace media {
class PlayerNameTextField;
}

namespace game {

inline constexpr int PNAMEMAXLEN = 15;

class PlayersScreen {
 public:
  PlayersScreen(GameController& gc, MainMenuView& view) : gc_(gc), view_(view) {}

  void FM_MainMenu_Players();

 private:
  void ShowList();
  void Choose();
  void BeginPlayer(int slot);
  void EnterName();
  void AddPlayer(std::string name);
  void AskToDelete();
  void ConfirmDelete();
  void Leave();
  // Numbers the slot's name until no other player has it.
  void ValidatePlayerName(int pind);
  bool CheckForSameName(int pind) const;
  void ShowQuestion(Sprite window);
  void MarkRow(int slot);

  GameController& gc_;
  MainMenuView& view_;
  engine::Handle<media::PlayerNameTextField> PNameTextF;
  int plredit = 0;
  int plrdelete = 0;
};

}  // namespace game
