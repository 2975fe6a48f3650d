// Minigame 2: the mechanisms.
#include "game/minigames/mechanisms.h"

#include <algorithm>

#include <fmt/core.h>

namespace game {
namespace {

// Lets the player switch on mechanisms one at a time and judges their order once the last is on.
// Play records a click in the saved state and starts the animation; Result then steps through the
// sounds to the verdict, which leads to the door video and the win, or to a rewind through Setup.
// Build restores the board from the same saved flags.
constexpr int kMechanisms = MG::MG2_MECHCORS.size();
constexpr int kDarkness = 18;  // the image that covers the room until the fuse is in

constexpr int kFirstStartSound = 48;  // each mechanism has its own pair
constexpr int kFirstRunningSound = 53;

// A step that names no target goes on at the next number, so the order counts: kCheck is 0,
// kEngage 1 and kVerdict 2, while kWrongOrder at 10 runs on into kRewound at 11.
enum Phase { kEngage = Minigame::kCheck + 1, kVerdict, kDoorOpens, kFinish, kWrongOrder = 10, kRewound };

}  // namespace

void Mechanisms::Setup() {
  saved_.mg2_mechon.fill(false);
  saved_.mg2_nummechson = 0;
  saved_.mg2_goodsofar = true;
}

void Mechanisms::Build() {
  mg2_running = !saved_.limgshow[kDarkness];
  mg2_nextmechtwinkle = 0;
  // A count that a damaged save has lost would never reach five.
  saved_.mg2_nummechson = static_cast<int>(std::ranges::count(saved_.mg2_mechon, true));
  for (int i = 0; i < kMechanisms; ++i) {
    const int frame = saved_.mg2_mechon[i] ? MG::MG2_MECHLASTFRAME[i] : 0;
    spMG2_Mech[i] = MakePiece(fmt::format("minigames/mg2/mech{0}", i), MG::MG2_MECHCORS[i], frame);
    spMG2_Mech[i]->SetShown(mg2_running);
  }
}

std::optional<BoardTwinkle> Mechanisms::NextTwinkle() {
  if (!mg2_running) return std::nullopt;
  // One mechanism is answered per call. After index 4 the counter stands at 5, which ends the
  // round and hands the sparkle back to the location.
  if (mg2_nextmechtwinkle == kMechanisms) {
    mg2_nextmechtwinkle = 0;
    return BoardTwinkle{.start_over = true};
  }
  const int i = mg2_nextmechtwinkle++;
  return saved_.mg2_mechon[i] ? BoardTwinkle{} : BoardTwinkle{.spot = MG::MG2_MECHCORS[i].centre()};
}

bool Mechanisms::Play() {
  if (!mg2_running || saved_.curclup >= 0) return false;
  const auto i =
      FirstOf(kMechanisms, [this](int i) { return !saved_.mg2_mechon[i] && PointerIn(MG::MG2_MECHCORS[i]); });
  if (!i) return false;
  if (!Pressed()) return true;
  // The right order is the index order: a click is good when its index equals the number already
  // on. Starting with mechanism 2 compares 2 with 0 and spoils the attempt, but the verdict waits
  // until the fifth is on.
  if (*i != saved_.mg2_nummechson) saved_.mg2_goodsofar = false;
  saved_.mg2_mechon[*i] = true;
  ++saved_.mg2_nummechson;
  mg2_movedmech = *i;
  s_.Sound(kFirstStartSound + *i);
  spMG2_Mech[*i]->Animate(0, MG::MG2_MECHLASTFRAME[*i], 0.7f);
  return Begin(kCheck, s_.WaitForAnimations(In::Board));
}

Step Mechanisms::Result(int phase) {
  switch (phase) {
    case kCheck:
      return s_.Wait(0.5f);
    case kEngage:
      s_.Sound(kFirstRunningSound + mg2_movedmech);
      return s_.Wait(0.7f);
    case kVerdict:
      if (saved_.mg2_nummechson < kMechanisms) return s_.Finish();
      return s_.Goto(saved_.mg2_goodsofar ? kDoorOpens : kWrongOrder);
    case kDoorOpens:
      HideWidgets();
      s_.PlayVideo("secretdooropen", {206, 92}, kHeldClip);
      return s_.WaitForVideo();
    case kFinish:
      s_.RemoveImage(19);    // the closed door
      s_.ShowDetails({75});  // the way through it
      s_.OpenLocations({Place::Nursery});
      return Win(AC::AC_MG_002, "hidden_door");

    case kWrongOrder:
      for (int i = 0; i < kMechanisms; ++i) spMG2_Mech[i]->Animate(MG::MG2_MECHLASTFRAME[i], 0, 0.5f);
      Setup();
      s_.Narrate(30);  // the order matters
      return s_.WaitForAnimations(In::Board);
    case kRewound:
      RequestSave();
      return s_.Finish();

    case kSolveAtOnce:
    default:
      // A skip can come with some mechanisms already on, so the frames and the saved state are set
      // outright.
      for (int i = 0; i < kMechanisms; ++i) spMG2_Mech[i]->SetIndex(MG::MG2_MECHLASTFRAME[i]);
      saved_.mg2_mechon.fill(true);
      saved_.mg2_nummechson = kMechanisms;
      saved_.mg2_goodsofar = true;
      return s_.Goto(kDoorOpens);
  }
}

}  // namespace game
