// The twenty minigames by number.
#include "game/minigames/minigames.h"

#include "game/game_controller.h"
#include "game/minigames/carousel.h"
#include "game/minigames/chains.h"
#include "game/minigames/claw_crane.h"
#include "game/minigames/code_keypad.h"
#include "game/minigames/coffee_machine.h"
#include "game/minigames/drawers.h"
#include "game/minigames/ghost_maze.h"
#include "game/minigames/info_sheet.h"
#include "game/minigames/mechanisms.h"
#include "game/minigames/microscope.h"
#include "game/minigames/mole_hammer.h"
#include "game/minigames/picture_tiles.h"
#include "game/minigames/plates_and_marbles.h"
#include "game/minigames/quiz_terminal.h"
#include "game/minigames/safe_buttons.h"
#include "game/minigames/shooting_gallery.h"
#include "game/minigames/symbol_dials.h"
#include "game/minigames/symbol_wheels.h"
#include "game/minigames/tile_grid.h"
#include "game/minigames/tile_row.h"
#include "game/minigames/valves.h"

namespace game {
namespace {

// Owns one object per minigame and passes calls on to it by number. The constructor fills a table
// indexed by each class's kNumber, and Find is the checked way into it; Get goes straight to a
// slot by class. Location play calls setup, init, update and free with a number, while result
// frames and sparkles go to the minigame in curmg. The info sheet is shared, so it is freed along
// with whichever board goes.
template <class... Kinds>
auto OneOfEach(GameController& gc) {
  // Slots that no class claims stay null. A kNumber has to be unique and below NUMMINIGAMES, or it
  // would replace another minigame or write past the end.
  std::array<std::unique_ptr<Minigame>, MG::NUMMINIGAMES> by_number;
  ((by_number[Kinds::kNumber] = std::make_unique<Kinds>(gc)), ...);
  return by_number;
}

}  // namespace

Minigames::Minigames(GameController& gc)
    : gc_(gc),
      info_sheet_(std::make_unique<InfoSheet>(gc)),
      minigames_(OneOfEach<MoleHammer, ClawCrane, Mechanisms, SymbolDials, TileRow, TileGrid, PlatesAndMarbles,
                           ShootingGallery, CoffeeMachine, Drawers, SafeButtons, Microscope, PictureTiles, QuizTerminal,
                           CodeKeypad, SymbolWheels, Valves, Chains, Carousel, GhostMaze>(gc)) {}

// Defaulted here and not in the header, because the unique_ptr members need the complete InfoSheet
// and Minigame to delete them.
Minigames::~Minigames() = default;

Minigame* Minigames::Find(int mg) const { return mg >= 0 && mg < MG::NUMMINIGAMES ? minigames_[mg].get() : nullptr; }

void Minigames::MiniGame_Setup(int mg) {
  if (Minigame* minigame = Find(mg)) {
    minigame->Setup();
    gc_.progress.mg_set[mg] = true;
  }
}

void Minigames::MiniGame_Init(int mg) {
  if (Minigame* minigame = Find(mg)) minigame->Init();
}

bool Minigames::MiniGame_Update(int mg) {
  Minigame* minigame = Find(mg);
  return minigame && minigame->Update();
}

void Minigames::FM_Playing_MiniGame() {
  if (Minigame* minigame = Find(gc_.curmg)) minigame->RunResult();
}

void Minigames::MiniGame_Free(int mg) {
  // Leave comes first, while the minigame's pieces are still in the album, so that it can end a
  // running round.
  if (Minigame* minigame = Find(mg)) minigame->Leave();
  if (gc_.stage.alMiniGame) gc_.stage.alMiniGame->Clear();
  info_sheet_->Free();
}

bool Minigames::IsFinished(int mg) const {
  const Minigame* minigame = Find(mg);
  // A number without a minigame counts as finished, so nothing waits for it.
  return !minigame || minigame->Finished();
}

bool Minigames::ShowingMGHelp() const { return info_sheet_->IsOpen(); }

bool Minigames::mg1_running() const { return Get<ClawCrane>().running(); }

std::optional<BoardTwinkle> Minigames::NextTwinkle() {
  Minigame* minigame = Find(gc_.curmg);
  return minigame ? minigame->NextTwinkle() : std::nullopt;
}

glm::vec2 Minigames::HintSpot(int mg) const {
  const Minigame* minigame = Find(mg);
  return minigame ? minigame->HintSpot() : rcLocPic.center();
}

}  // namespace game
