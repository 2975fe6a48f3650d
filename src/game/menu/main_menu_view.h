// What the built-in main menu shows: its albums, sprites and labels.
#pragma once

#include <array>

#include "game/built_in_gui.h"
#include "game/save_slots.h"
#include "game/stage.h"

namespace game {

class GameController;

inline constexpr float MMWINX = 254, MMWINY = 328, MMWINW = 512, MMWINH = 440;
inline constexpr float PLRRECTW = 369, PLRRECTH = 40, PNameVGap = 53;

// A slot's row in the list of players.
constexpr engine::Rect rcPlr(int slot) { return {326, 400 + PNameVGap * static_cast<float>(slot), PLRRECTW, PLRRECTH}; }

struct MainMenuView {
  // Builds all screens, and shows the first.
  void Create(GameController& gc);
  void DestroyLabels() const;

  AlbumHandle alMMBG, alMM, alMPlr, alStartGame, alCDL, alOpt, alMMCredits, alMMExit, alFog;

  Sprite spMMBG;
  Sprite spMMButtons, spMMPlay, spMMOptions, spMMbtnCredits, spMMExit, spMMIfThis;
  Sprite spMMCredits, spMMCredClose;
  Sprite spMMExitBG, spMMExitYes, spMMExitNo;
  Sprite spMMPlrW, spMMPlrWpeyn, spMMDelPlr, spMMPlrNewPlayer, spMMPlrDelete, spMMPlrOK, spMMPlrCancel, spPlrRect;
  Sprite spMMSGWin, spMMLastGame, spMMNewGame, spMMNGWin, spMMNGYes, spMMNGNo;
  Sprite spMMCDL, spMMCDLbtnCasual, spMMCDLbtnExpert, spMMCDLbtnHardcore;
  Sprite spMOptBG, spMMFS, spMMFSOnOff, spMMClose;

  Label glActPlrName;
  std::array<Label, NUMPLAYERS> GuiPNames;

 private:
  void CreateAlbums();
  void CreateSprites(const Stage& stage);
  void CreateLabels(GameController& gc);
};

}  // namespace game
