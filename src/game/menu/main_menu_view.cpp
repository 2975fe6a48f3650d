// Builds the built-in main menu's pictures and labels.
#include "game/menu/main_menu_view.h"

#include <fmt/core.h>

#include "game/game_controller.h"

namespace game {
namespace {

// Creates the pictures and labels of all the menu's screens in one pass and keeps their handles in
// the view, where code such as PlayersScreen shows, hides and moves them. The albums come first,
// because each sprite is created into one of them. The albums of the screens that are not open yet
// are then disabled. The labels are made through the interface and not in an album, so they are
// hidden and destroyed separately.
constexpr int kNameSize = 30;
constexpr engine::Rect kActivePlayer{377, 377, 280, 30};
constexpr int kMenuFog = 2;

}  // namespace

void MainMenuView::Create(GameController& gc) {
  CreateAlbums();
  CreateSprites(gc.stage);
  // The same number goes to SetFog and picks the fog's height from FOGYCOR, so the two must change
  // together.
  gc.view.SetFog(kMenuFog, gc.stage.Create(alFog, {"game/FogMM", {1024, 478}, {0, LocationView::FOGYCOR[kMenuFog]}}));
  // Only the background, the main buttons and the fog stay enabled, so the menu opens on its first
  // screen.
  for (const AlbumHandle& album : {alMMCredits, alMMExit, alMPlr, alStartGame, alCDL, alOpt}) album->Disable();
  spMMFSOnOff->SetIndex(gc.screen.windowed ? 1 : 0);
  CreateLabels(gc);
}

void MainMenuView::CreateAlbums() {
  EnsureAlbum(alMMBG, 0);
  EnsureAlbum(alMM, 1);
  EnsureAlbum(alMPlr, 2);
  EnsureAlbum(alStartGame, 3);
  EnsureAlbum(alCDL, 3);
  EnsureAlbum(alOpt, 4);
  EnsureAlbum(alMMCredits, 5);
  EnsureAlbum(alMMExit, 6);
  EnsureAlbum(alFog, 7);
}

// Both helpers return the new sprite for its member. The first takes the size before the position,
// so {286, 92}, {372, 470} is a picture 286 wide with its corner at x 372.
void MainMenuView::CreateSprites(const Stage& stage) {
  const auto sprite = [&](const AlbumHandle& album, const char* texture, const char* name, Vec2 size, Vec2 at) {
    return stage.Create(album, {.texture = texture, .size = size, .at = at, .name = name});
  };
  // Each window fills the same rectangle: it starts at (254, 328) and is 512 by 440, so it ends at
  // y 768, the lower edge of the background.
  const auto window = [&](const AlbumHandle& album, const char* texture, const char* name) {
    return sprite(album, texture, name, {MMWINW, MMWINH}, {MMWINX, MMWINY});
  };
  spMMBG = sprite(alMMBG, "Menu/MM_BG", "MMBG", {1024, 768}, {0, 0});

  spMMButtons = window(alMM, "Menu/MMButtons", "MMButtons");
  spMMPlay = sprite(alMM, "Menu/MM_Play", "MMbtnPlay", {286, 92}, {372, 470});
  spMMOptions = sprite(alMM, "Menu/MM_Options", "MMbtnOptions", {256, 55}, {380, 574});
  spMMbtnCredits = sprite(alMM, "Menu/MM_Credits", "MMbtnCredits", {256, 47}, {380, 631});
  spMMExit = sprite(alMM, "Menu/MM_Exit", "MMbtnExit", {256, 51}, {380, 683});
  spMMIfThis = sprite(alMM, "Menu/MM_IfThis", "MMIfThis", {394, 32}, {310, 413});

  spMMCredits = window(alMMCredits, "menu/MMCredits", "MMCredits");
  spMMCredClose = sprite(alMMCredits, "menu/MMClose", "MMCredClose", {154, 53}, {433, 695});

  spMMExitBG = window(alMMExit, "menu/MMExitBG", "MMExitBG");
  spMMExitYes = sprite(alMMExit, "menu/MMExitYes", "MMExitYes", {152, 69}, {432, 513});
  spMMExitNo = sprite(alMMExit, "menu/MMExitNo", "MMExitNo", {152, 69}, {432, 600});

  spMMPlrW = window(alMPlr, "menu/MMPLRW", "MMPlrW");
  spMMPlrWpeyn = window(alMPlr, "menu/MMPLRWpeyn", "MMPlrWpeyn");
  spMMDelPlr = window(alMPlr, "menu/MMPLRdoyou", "MMDelPlr");
  spMMPlrNewPlayer = sprite(alMPlr, "menu/MMPlrNewPlayer", "MMPlrNewPlayer", {147, 51}, {279, 675});
  spMMPlrDelete = sprite(alMPlr, "menu/MMPlrDelete", "MMPlrDelete", {147, 51}, {431, 677});
  spMMPlrOK = sprite(alMPlr, "menu/MMPlrOK", "MMPlrOK", {147, 51}, {582, 677});
  // Cancel lies almost exactly on Delete, at y 675 against 677, so the two must not show together.
  // ShowQuestion hides Delete before it shows Cancel.
  spMMPlrCancel = sprite(alMPlr, "menu/MMPlrCancel", "MMPlrCancel", {147, 51}, {431, 675});
  // The cursor starts on slot 0's row, at (326, 400) and 369 by 40. MarkRow later changes only its
  // position, so the size given here serves all rows.
  spPlrRect = sprite(alMPlr, "menu/plrcursor", "MMPlrRect", rcPlr(0).size(), rcPlr(0).min());

  spMMSGWin = window(alStartGame, "menu/MMSGW", "MMSGWin");
  spMMLastGame = sprite(alStartGame, "menu/MMLastGame", "MMLastGame", {394, 64}, {313, 437});
  spMMNewGame = sprite(alStartGame, "menu/MMNewGame", "MMNewGame", {394, 64}, {313, 548});
  spMMNGWin = window(alStartGame, "menu/MMNGW", "MMNGWin");
  // These reuse the pictures and places of the exit question, but are sprites of their own because
  // they must come and go with alStartGame.
  spMMNGYes = sprite(alStartGame, "menu/MMExitYes", "MMNGYes", {152, 69}, {432, 513});
  spMMNGNo = sprite(alStartGame, "menu/MMExitNo", "MMNGNo", {152, 69}, {432, 600});

  spMMCDL = window(alCDL, "menu/CDL", "MMCDL");
  spMMCDLbtnCasual = sprite(alCDL, "menu/CDLbtnCasual", "MMCDLbtnCasual", {480, 122}, {281, 384});
  spMMCDLbtnExpert = sprite(alCDL, "menu/CDLbtnExpert", "MMCDLbtnExpert", {480, 114}, {281, 505});
  spMMCDLbtnHardcore = sprite(alCDL, "menu/CDLbtnHardcore", "MMCDLbtnHardcore", {480, 112}, {281, 618});

  spMOptBG = window(alOpt, "menu/MOptBG", "MOptBG");
  spMMFS = sprite(alOpt, "menu/btnFS", "MMFS", {256, 40}, {367, 654});
  spMMFSOnOff = sprite(alOpt, "menu/FSOnOff", "MMFSOnOff", {189, 29}, {416, 659});
  spMMClose = sprite(alOpt, "menu/MMClose", "MMClose", {154, 53}, {433, 695});
}

void MainMenuView::CreateLabels(GameController& gc) {
  const SaveSlots& saves = gc.saves;
  glActPlrName = gc.gui.CreateLabel(saves.ActiveName(), kActivePlayer, {}, kNameSize, "Label ActPlrName");
  for (int slot = 0; slot < NUMPLAYERS; ++slot) {
    // The label takes the rectangle of its slot's row: slot 2 gets y 400 + 2 * 53 = 506.
    GuiPNames[slot] =
        gc.gui.CreateLabel(saves.PNames[slot], rcPlr(slot), {}, kNameSize, fmt::format("Label player {} name", slot));
    // Hidden until ShowList fills them in. Disabling alMPlr does not do this for them, which is
    // why PlayersScreen switches each label itself.
    GuiPNames[slot].SetActive(false);
  }
}

// The handles stay in the view after this, so the labels must not be used again until CreateLabels
// has replaced them.
void MainMenuView::DestroyLabels() const {
  glActPlrName.Destroy();
  for (const Label& label : GuiPNames) label.Destroy();
}

}  // namespace game
