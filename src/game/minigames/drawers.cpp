// Minigame 9: the drawers.
#include "game/minigames/drawers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/random.h"

namespace game {
namespace {

// Steps a drawer to its next position with each press and, when the four match a solution,
// uncovers the safe. The positions live in the saved state; Slide changes them and fades between
// the sprites, of which Build makes one per drawer and position. Play begins Result after the
// fade, and Result either returns to play or runs through the unlocking to the win.
constexpr int kPanelImage = 111;  // hides the safe, in the surgery

constexpr int kSkipSound = 130;
constexpr int kPanelSound = 135;
constexpr int kFirstPullSound = 211;  // one of three, by chance
constexpr int kShutSound = 214;
constexpr int kUnlockSound = 215;

// kSkipShown follows kSkip because a plain wait goes on to the next value.
enum Phase { kUnlock = Minigame::kCheck + 1, kLeave, kArrived, kPanelOpens, kFinish, kSkipShown = Minigame::kSkip + 1 };

}  // namespace

void Drawers::Setup() { saved_.mg9_drawerstate.fill(0); }

void Drawers::Build() {
  for (const int drawer : {0, 3, 2, 1}) {  // the middle ones overlap the outer ones
    for (int position = 0; position < kPositions; ++position) {
      Sprite& sprite = spMG9_Drawers[drawer][position];
      sprite = MakePiece(fmt::format("minigames/mg9/drawer{0:02}p{1}", drawer, position), BoxOf(drawer, position));
      sprite->SetShown(position == saved_.mg9_drawerstate[drawer]);
    }
  }
}

void Drawers::Slide(int drawer, int position, float seconds) {
  int& state = saved_.mg9_drawerstate[drawer];
  // A drawer that is already in place, as can happen on a skip, is not faded into itself.
  if (position != state) CrossFade(spMG9_Drawers[drawer][state], spMG9_Drawers[drawer][position], seconds);
  state = position;
}

bool Drawers::Play() {
  const auto& states = saved_.mg9_drawerstate;
  const auto drawer =
      FirstOf(kDrawers, [&](int i) { return PointerOn(spMG9_Drawers[i][states[i]], BoxOf(i, states[i])); });
  if (!drawer) return false;
  if (!Pressed()) return true;
  // The positions run in a circle: 0, 1 and so on to kPositions - 1, then straight back to 0.
  if (states[*drawer] == kPositions - 1) {
    s_.Sound(kShutSound);
    Slide(*drawer, 0, 0.6f);
  } else {
    // The upper bound is exclusive, so this gives 211, 212 or 213.
    s_.Sound(kFirstPullSound + engine::Random::Range(0, 3));
    Slide(*drawer, states[*drawer] + 1, 0.3f);
  }
  return Begin(kCheck, s_.WaitForFades(In::Board));
}

Step Drawers::Result(int phase) {
  switch (phase) {
    case kCheck:
      // Matching one entry of MG9_SOL is enough.
      if (std::ranges::count(MG::MG9_SOL, saved_.mg9_drawerstate) == 0) return s_.Finish();
      HideWidgets();
      return s_.Wait(0.5f);
    case kUnlock:
      s_.Sound(kUnlockSound);
      return s_.Wait(0.5f);
    case kLeave:
      return LeaveBoard(kArrived);
    case kArrived:
      return s_.Wait(0.8f);
    case kPanelOpens:
      s_.Sound(kPanelSound);
      s_.FadeOut(s_.Image(kPanelImage), 0.7f);
      return s_.WaitForFades();
    case kFinish:
      s_.RemoveImage(kPanelImage);
      s_.FlagImages({114}, false);  // the panel as it is seen from close by
      s_.FlagImages({115}, true);
      s_.ShowDetails({266});  // the safe, which lacks a button
      // The way to the drawers stays open while something there is still to be taken.
      if (!saved_.ldetshow[147] && !saved_.ldetshow[181]) s_.HideDetails({193});
      return Win(AC::AC_MG_009);

    case kSkip:
      s_.Sound(kSkipSound);
      for (int drawer = 0; drawer < kDrawers; ++drawer) Slide(drawer, MG::MG9_SOL[0][drawer], 0.5f);
      return s_.Wait(1);
    case kSkipShown:
      HideWidgets();
      return s_.Wait(0.2f).Then(kUnlock);
    case kSolveAtOnce:
    default:
      HideWidgets();
      // Set directly, without Slide, since the widgets have just been hidden and need no fade.
      saved_.mg9_drawerstate = MG::MG9_SOL[0];
      UseInstantPath();
      return s_.Goto(kUnlock);
  }
}

}  // namespace game
