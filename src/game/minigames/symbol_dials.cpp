// Minigame 3: the symbol dials.
#include "game/minigames/symbol_dials.h"

#include "engine/random.h"
#include "game/game_controller.h"

namespace game {
namespace {

// Lets the player turn each dial one symbol further per click until all match the solution, which
// opens the gate. The symbols live in the saved state: Setup deals them, Build draws them, and
// Play advances one and starts a cross-fade. Result compares them once the fade is over, then
// finishes or goes on to the gate.
constexpr int kDials = MG::MG3_SOL.size();
constexpr int kLanternLight = 20;  // the location video in whose light the symbols show

constexpr int kDialSound = 59;
constexpr int kGateOpenSound = 125;

enum Phase { kLeave = Minigame::kCheck + 1, kGateOpens, kFinish };

}  // namespace

void SymbolDials::Setup() {
  for (int i = 0; i < kDials; ++i) {
    // Draws again until the symbol is wrong, so every dial has to be turned at least once. This
    // needs more than one symbol to end.
    do {
      saved_.mg3_symbol[i] = engine::Random::Range(0, MG::MG3_NUMSYMBOLS);
    } while (saved_.mg3_symbol[i] == MG::MG3_SOL[i]);
  }
}

void SymbolDials::Build() {
  for (int i = 0; i < kDials; ++i) {
    for (Sprite& symbol : spMG3_Symbol[i]) {
      symbol = MakeHiddenPiece("minigames/mg3/Symbols", {MG::MG3_SYMW, MG::MG3_SYMH}, MG::MG3_SYMCORS[i],
                               saved_.mg3_symbol[i]);
    }
  }
  // In the dark the symbols stay hidden until the lantern's script calls ShowSymbols.
  if (saved_.lvidshow[kLanternLight]) ShowSymbols();
  spMG3_FX = MakeHiddenPiece("minigames/mg3/fx", {752, 544}, {225, 22});
}

void SymbolDials::ShowSymbols() {
  for (const auto& dial : spMG3_Symbol) dial[0]->Enable();
}

// The dials are out of use without the lantern's light and while the photo is being placed.
bool SymbolDials::Suspended() const { return !saved_.lvidshow[kLanternLight] || gc_.placingphoto; }

bool SymbolDials::Play() {
  const auto dial = FirstOf(kDials, [this](int i) { return PointerNear(MG::MG3_DETCORS[i], MG::MG3_DETRADSQ); });
  if (!dial) return false;
  if (!Pressed()) return true;
  if (!solvable()) {
    s_.Narrate(74);  // without the photo it would be guesswork
    return true;
  }
  s_.Sound(kDialSound);
  int& symbol = saved_.mg3_symbol[*dial];
  // The second sprite takes over the old symbol, so it must be set before the number moves on. The
  // last symbol wraps round: of eight, (7 + 1) % 8 gives 0.
  const auto& [shown, fading] = spMG3_Symbol[*dial];
  fading->SetIndex(symbol);
  symbol = (symbol + 1) % MG::MG3_NUMSYMBOLS;
  shown->SetIndex(symbol);
  s_.BringToFront(fading);
  fading->Enable();
  CrossFade(fading, shown, 0.5f);
  return Begin(kCheck, s_.WaitForFades(In::Board));
}

Step SymbolDials::Result(int phase) {
  switch (phase) {
    case kCheck:
      if (saved_.mg3_symbol != MG::MG3_SOL) return s_.Finish();
      HideWidgets();
      return s_.Wait(1);
    case kLeave:
      s_.HideDetails({85});  // the way to the lock gives way to the one through the gate
      s_.ShowDetails({86});
      s_.OpenLocations({Place::FactoryYard});
      return LeaveBoard(kGateOpens);
    case kGateOpens:
      SetCursor(kCursorBusy);
      s_.PlayVideo("gate", {312, 44}, kHeldClip);
      s_.RemoveImage(29);  // the shut gate
      s_.BringFogToFront();
      return s_.WaitForVideo();
    case kFinish:
      s_.Sound(kGateOpenSound);
      return Win(AC::AC_MG_003, "maze_minigame");

    case kSolveAtOnce:
    default:
      HideWidgets();
      // With the solution stored, kCheck passes and the usual ending follows.
      saved_.mg3_symbol = MG::MG3_SOL;
      return s_.Goto(kCheck);
  }
}

}  // namespace game
