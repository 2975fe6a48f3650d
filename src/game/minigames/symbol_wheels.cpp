// Minigame 15: the symbol wheels.
#include "game/minigames/symbol_wheels.h"

#include <fmt/core.h>

#include "engine/random.h"

namespace game {
namespace {

// Turns one wheel a symbol further per click and lifts the glass when all wheels match the
// solution. Play changes the saved symbol and fades the wheel out; Result then swaps the picture,
// fades it in and compares the whole row. A wrong row hands the board back to the player.
constexpr int kWheels = MG::MG15_SOL.size();
constexpr Vec2 kGlassSize{1024, 480};

constexpr int kWheelSound = 192;
constexpr int kGlassSound = 193;

enum Phase { kCompare = Minigame::kCheck + 1, kGlassRises, kFinish };

// The last symbol is followed by the first: of ten, 9 gives 0.
int After(int symbol) { return (symbol + 1) % MG::MG15_NUMSYMBOLS; }

}  // namespace

void SymbolWheels::Setup() {
  for (int i = 0; i < kWheels; ++i) {
    // One draw is enough: a symbol that happens to be right is moved on by one, so no wheel starts
    // solved.
    const int symbol = engine::Random::Range(0, MG::MG15_NUMSYMBOLS);
    saved_.mg15_symbol[i] = symbol == MG::MG15_SOL[i] ? After(symbol) : symbol;
  }
}

void SymbolWheels::Build() {
  // Once the puzzle is finished the glass is gone and is not made again.
  if (!Finished()) spMG15_Glass = MakePiece("minigames/mg15/mg15_glass", kGlassSize, {0, 0});
  spMG15_Console = MakePiece("minigames/mg15/console", {864, 265}, {96, 335});
  for (int i = 0; i < kWheels; ++i) {
    spMG15_Symbols[i] = MakePiece(fmt::format("minigames/mg15/symbols{0}", i), kWheelSize, MG::MG15_SYMBOLPOS[i],
                                  saved_.mg15_symbol[i]);
  }
}

void SymbolWheels::ShowSolution() {
  saved_.mg15_symbol = MG::MG15_SOL;
  for (int i = 0; i < kWheels; ++i) spMG15_Symbols[i]->SetIndex(MG::MG15_SOL[i]);
}

bool SymbolWheels::Play() {
  const auto wheel = FirstOf(kWheels, [this](int i) { return PointerIn(kWheelSize, MG::MG15_SYMBOLPOS[i]); });
  if (!wheel) return false;
  if (!Pressed()) return true;
  s_.Sound(kWheelSound);
  // Result gets nothing but a phase, so the wheel is remembered here for kCheck.
  mg15_curbook = *wheel;
  saved_.mg15_symbol[*wheel] = After(saved_.mg15_symbol[*wheel]);
  spMG15_Symbols[*wheel]->Fade(1, 0, MG::MG15_FADEDUR);
  return Begin(kCheck, s_.WaitForFades(In::Board));
}

Step SymbolWheels::Result(int phase) {
  switch (phase) {
    case kCheck:
      // The new symbol is put in while the wheel is faded out, so the change itself is not seen.
      spMG15_Symbols[mg15_curbook]->SetIndex(saved_.mg15_symbol[mg15_curbook]);
      spMG15_Symbols[mg15_curbook]->Fade(0, 1, MG::MG15_FADEDUR);
      return s_.WaitForFades(In::Board);
    case kCompare:
      if (saved_.mg15_symbol != MG::MG15_SOL) return s_.Finish();
      HideWidgets();
      return s_.Wait(0.9f);
    case kGlassRises:
      s_.Sound(kGlassSound);
      // Moves the glass up by its own height, from 0 to -480, which takes it off the board.
      s_.MoveBy(spMG15_Glass, {0, -kGlassSize.y}, 2, SAEB_DISABLE);
      return s_.WaitForMove(spMG15_Glass);
    case kFinish:
      spMG15_Glass->Disable();
      s_.ShowDetails({268});        // what lay under it
      s_.FlagImages({134}, false);  // the glass as the library shows it
      return Win(AC::AC_MG_015);

    case kSkip:
      ShowSolution();
      return s_.Goto(kCompare);
    // Goes straight to kFinish, which hides the glass without the sound or the movement.
    case kSolveAtOnce:
    default:
      ShowSolution();
      return s_.Goto(kFinish);
  }
}

}  // namespace game
