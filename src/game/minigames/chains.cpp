// Minigame 18: the chains.
#include "game/minigames/chains.h"

#include <span>

#include <fmt/core.h>

namespace game {
namespace {

// Has the player pull the chains in the order of MG18_SOL, with the count of right pulls saved in
// mg18_nextchain. Play moves the clicked chain at once, and Result judges it only after the move.
// A right chain raises the count, and a wrong one sends all pulled chains back and sets the count
// to 0. After the last chain a video leads to the prize, and skipping takes the same road by
// pulling the remaining chains itself.
constexpr int kChains = MG::MG18_NUMCHAINS;

constexpr int kDropSound = 149;
constexpr int kFirstChainSound = 150;  // each chain rings its own bell

// kFinish has to follow kSkullGlows, because the wait for the video goes on to the next number.
enum Phase { kReset = Minigame::kCheck + 1, kSkullGlows = 10, kFinish };

}  // namespace

void Chains::Setup() { saved_.mg18_nextchain = 0; }

void Chains::Build() {
  mg18_curchain = -1;
  for (int i = 0; i < kChains; ++i) {
    spMG18_Chain[i] = MakePiece(fmt::format("minigames/mg18/chain{0}", i), MG::MG18_CHAINSIZE[i], HangingPlace(i));
    spMG18_Chain[i]->SetShown(solvable());
  }
  ShowPulled();
}

void Chains::ShowPulled() {
  // The count is also the length of the part already solved: at 2, the first two chains of the
  // solution are put in their pulled places. It must stay between 0 and kChains.
  for (const int chain : std::span(MG::MG18_SOL).first(saved_.mg18_nextchain)) {
    spMG18_Chain[chain]->SetPosVec(MG::MG18_CHAINPOS[chain]);
  }
}

void Chains::LetDown() {
  s_.Sound(kDropSound);
  for (int i = 0; i < kChains; ++i) {
    spMG18_Chain[i]->Enable();
    // Each chain starts higher than its pulled place by its own height, then slides down to where
    // it hangs.
    spMG18_Chain[i]->SetPosVec(MG::MG18_CHAINPOS[i] - Vec2{0, MG::MG18_CHAINSIZE[i].y});
    s_.MoveTo(spMG18_Chain[i], HangingPlace(i), 0.5f);
  }
}

void Chains::Haul(int chain, Vec2 place) {
  s_.Sound(kFirstChainSound + chain);
  s_.MoveTo(spMG18_Chain[chain], place, MG::MG18_MOVEDUR);
}

bool Chains::Play() {
  if (!solvable()) return false;
  // Chains that are already pulled are left out, so they no longer react to the pointer.
  for (const int chain : std::span(MG::MG18_SOL).subspan(saved_.mg18_nextchain)) {
    if (!PointerIn(MG::MG18_CHAINSIZE[chain], HangingPlace(chain))) continue;
    if (!Pressed()) return true;
    mg18_curchain = chain;
    Haul(chain, MG::MG18_CHAINPOS[chain]);
    return Begin(kCheck, s_.WaitForMoves(In::Board));
  }
  return false;
}

// The wrong chain goes back up, and all that were pulled before it.
Step Chains::LetGo() {
  // The wrong chain is not among the first mg18_nextchain of the solution, so it needs its own
  // move. The count is cleared only after the loop that depends on it.
  Haul(mg18_curchain, HangingPlace(mg18_curchain));
  for (const int chain : std::span(MG::MG18_SOL).first(saved_.mg18_nextchain)) Haul(chain, HangingPlace(chain));
  saved_.mg18_nextchain = 0;
  return s_.WaitForMoves(In::Board).Then(kReset);
}

Step Chains::Result(int phase) {
  int& pulled = saved_.mg18_nextchain;
  switch (phase) {
    case kCheck:
      if (mg18_curchain != MG::MG18_SOL[pulled]) return LetGo();
      return ++pulled < kChains ? s_.Finish() : s_.Wait(0.5f).Then(kSkullGlows);
    case kReset:
      return s_.Finish();
    case kSkullGlows:
      HideWidgets();
      s_.PlayVideo("skullglow", {0, 172}, kHeldClip);
      s_.BringFogToFront();
      return s_.WaitForVideo();
    case kFinish:
      s_.RemoveImage(168);
      s_.ShowImage(169);
      s_.HideDetails({184});  // the closeup of the lock
      s_.ShowDetails({35});   // the prize
      return Win(AC::AC_MG_018);

    case kSkip:  // once for each chain that is left
      if (pulled == kChains) return s_.Wait(0.5f).Then(kSkullGlows);
      Haul(MG::MG18_SOL[pulled], MG::MG18_CHAINPOS[MG::MG18_SOL[pulled]]);
      // Raised before the wait, so that the next round takes the next chain. With two left, kSkip
      // moves two chains and its third round goes on to the video.
      ++pulled;
      return s_.WaitForMoves(In::Board).Then(kSkip);
    case kSolveAtOnce:
    default:
      // Puts all chains in their pulled places without moving them and goes to the prize without
      // the video.
      pulled = kChains;
      ShowPulled();
      return s_.Goto(kFinish);
  }
}

}  // namespace game
