// Minigame 0: the mole hammer.
#include "game/minigames/mole_hammer.h"

#include <fmt/core.h>

#include "game/minigames/countdown.h"

namespace game {
namespace {

// Runs a timed round in which moles pop up at random and a click scores when it catches one fully
// up. StartRound clears what the last round left and sets mg0_running, without which Play does
// nothing. Each frame Play advances the clock, settles a blow already on its way, moves the moles
// and takes a new click, in that order. It leaves through Begin with kCheck for a win or kTimeUp
// for a loss, and Result plays out the matching chain of phases, both of which clear the board
// with EndRound.
constexpr int kTune = 30;
constexpr int kMoleUpFrame = 5;
// MG0_WINSCORE has to be a multiple of this, because Play tests the score for equality and would
// otherwise step over it.
constexpr int kPointsPerMole = 2;
// Counts toggles, not full flashes: the lights start on, so 14 toggles at 0.3 seconds make seven
// dark spells and 4.2 seconds in all.
constexpr int kFlashes = 14;

constexpr int kTimeUpSound = 24;
constexpr int kRiseSound = 25;
constexpr int kSwingSound = 26;
constexpr int kHitSound = 27;
constexpr int kScoreSound = 28;
constexpr int kWinSound = 29;

enum Phase { kFlash = Minigame::kCheck + 1, kPrizeDrops, kPrizeLies, kRoundLost = Minigame::kTimeUp + 1 };

}  // namespace

void MoleHammer::Build() {
  mg0_running = false;
  spMG0_Lights = MakeHiddenPiece("minigames/mg0/lights", {1024, 221}, {0, 0});
  spMG0_Score = MakePiece("minigames/mg0/mg0_Points", {128, 128}, {643, 50});
  spMG0_Time = MakePiece("minigames/mg0/Seconds", {128, 128}, {277, 47});
  spMG0_TimeUp = MakeHiddenPiece("minigames/mg0/TimeUp", {256, 128}, {188, 48});
  for (int i = 0; i < kHoles; ++i) {
    spMG0_Mole[i] = MakeHiddenPiece(fmt::format("minigames/mg0/mole{0}", i), {256, 256}, MG::MG0_MOLECOR[i]);
  }
  spMG0_HammerOnTable = MakePiece("minigames/mg0/hammerontable", {345, 336}, {237, 200});
  spMG0_Hammer = MakeHiddenPiece("minigames/mg0/hammerhit", {292, 256}, {0, 0});
  spMG0_Hammer->SetPivot(38, 206);
}

// After a finished round mg0_running is already false, so the music is left to the phases of
// Result that restart it.
void MoleHammer::Leave() {
  if (!mg0_running) return;
  mg0_running = false;
  s_.StopSound(kTune);
  s_.RestartMusic(1);
}

void MoleHammer::LightUp() { spMG0_Lights->Enable(); }

void MoleHammer::StartRound() {
  s_.PlayTune(kTune, 1, /*loop=*/true);
  spMG0_Lights->Disable();
  spMG0_HammerOnTable->Disable();
  spMG0_Hammer->Enable();
  spMG0_Hammer->SetPosVecPivot(HintSpot());
  FollowPointer(spMG0_Hammer);
  mg0_molestate.fill(PopUp::Down);
  mg0_moletimer.fill(0);
  mg0_elapsedtime = 0;
  mg0_score = 0;
  // A hit still pending when the last round ran out of time was never counted, and would score in
  // this round if it stayed.
  mg0_hit = -1;
  mg0_timer = MG::MG0_INTERVAL;
  mg0_running = true;
}

bool MoleHammer::Play() {
  if (!mg0_running) return false;
  if (!RunRoundClock(s_, mg0_elapsedtime, MG::MG0_TIME)) return Begin(kTimeUp);
  FollowPointer(spMG0_Hammer);
  spMG0_Time->SetIndex(static_cast<int>(mg0_elapsedtime));
  CountHit();
  if (mg0_score == MG::MG0_WINSCORE) return Begin(kCheck);
  MoveMoles();
  if (s_.clicked() && !swinging()) Swing();
  return true;
}

void MoleHammer::CountHit() {
  if (mg0_hit >= 0 && RunsOut(hittimer, s_.dt())) {
    s_.Sound(kHitSound);
    s_.Sound(kScoreSound);
    mg0_score += kPointsPerMole;
    spMG0_Mole[mg0_hit]->StopAnim();
    spMG0_Mole[mg0_hit]->Disable();
    mg0_molestate[mg0_hit] = PopUp::Down;
    mg0_hit = -1;
  }
  spMG0_Score->SetIndex(mg0_score);
}

void MoleHammer::MoveMoles() {
  if (RunsOut(mg0_timer, s_.dt())) {
    if (const auto hole = PickPopUp(mg0_molestate)) {
      mg0_molestate[*hole] = PopUp::Rising;
      spMG0_Mole[*hole]->Enable();
      // The animation has to start before the loop below runs, since AdvancePopUp takes a Rising
      // mole that isn't animating for one that has arrived.
      spMG0_Mole[*hole]->Animate(0, kMoleUpFrame, MG::MG0_MOLEMOVEDUR);
      s_.Sound(kRiseSound, kPopUpVolume);
    }
    // Set again even when no hole was free, so a full board skips its turn instead of trying every
    // frame.
    mg0_timer = PopUpInterval(MG::MG0_INTERVAL, mg0_elapsedtime);
  }
  const float stay = PopUpStay(MG::MG0_MOLEUPDUR, mg0_elapsedtime, saved_.mg0_timesplayed);
  for (int i = 0; i < kHoles; ++i) {
    if (AdvancePopUp(mg0_molestate[i], mg0_moletimer[i], spMG0_Mole[i]->m_Animating, stay, s_.dt())) {
      spMG0_Mole[i]->Animate(kMoleUpFrame, 0, MG::MG0_MOLEMOVEDUR, SAEB_DISABLE);
    }
  }
}

void MoleHammer::Swing() {
  s_.Sound(kSwingSound);
  spMG0_Hammer->Animate(0, 4, 0.4f, SAEB_RESET);
  const auto hole = FirstOf(kHoles, [this](int i) { return PointerNear(MG::MG0_HOLECENTER[i], MG::MG0_HOLERADSQ); });
  // Only a mole fully up can be hit; one still rising or already sinking makes the swing a miss.
  if (hole && mg0_molestate[*hole] == PopUp::Up) {
    mg0_hit = *hole;
    hittimer = 0.2f;
  }
}

void MoleHammer::EndRound() {
  mg0_running = false;
  s_.StopTune(kTune, 1);
  spMG0_Hammer->StopAnim();
  spMG0_Hammer->SetIndex(0);
  spMG0_Hammer->Disable();
  spMG0_HammerOnTable->Enable();
  for (const Sprite& mole : spMG0_Mole) {
    mole->StopAnim();
    mole->Disable();
  }
}

Step MoleHammer::Result(int phase) {
  switch (phase) {
    case kCheck:
      HideWidgets();
      EndRound();
      s_.Sound(kWinSound);
      spMG0_Lights->Enable();
      mg0_fcnt = 0;
      return s_.Wait(0.3f);
    case kFlash:
      spMG0_Lights->Toggle();
      if (++mg0_fcnt < kFlashes) return s_.Wait(0.3f).Then(kFlash);
      spMG0_Lights->Disable();
      return s_.Next();
    case kPrizeDrops:
      s_.PlayVideo("mg0_prize", {851, 246}, kHeldClip);
      return s_.WaitForVideo();
    case kPrizeLies:
      s_.RestartMusic(1);
      s_.ShowImage(8);       // the plush mole
      s_.HideDetails({50});  // the coin slot
      s_.ShowDetails({51});
      return Win(AC::AC_MG_000, "_attraction_01");

    case kTimeUp:
      EndRound();
      spMG0_TimeUp->Enable();
      s_.Sound(kTimeUpSound);
      return s_.Wait(1.5f);
    case kRoundLost:
      s_.RestartMusic(1);
      spMG0_TimeUp->Disable();
      spMG0_Time->SetIndex(0);
      spMG0_Score->SetIndex(0);
      s_.NarrateAsDiru(20, 3);  // so close
      CountLostRound(saved_.mg0_timesplayed);
      RequestSave();
      return s_.Finish();

    // Joins the won round at its start, so the lights and the prize are still shown.
    case kSolveAtOnce:
    default:
      mg0_score = MG::MG0_WINSCORE;
      return s_.Goto(kCheck);
  }
}

}  // namespace game
