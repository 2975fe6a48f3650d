// Minigame 7: the shooting gallery.
#include "game/minigames/shooting_gallery.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "game/minigames/countdown.h"

namespace game {
namespace {

// Runs a timed round in which targets rise from behind masks and sink again while the player
// shoots them. A press on the start button leads through Result's starting phases to kRoundStarts,
// which resets the round and hands the frames to Play. Play then runs the clock, settles the last
// hit, moves the targets and takes a new shot. When the time is up, Result either goes on to the
// celebration or records a lost round and leaves the start button ready.
constexpr int kTune = 216;

constexpr int kStartSound = 217;
constexpr int kLostSound = 218;
constexpr int kRiseSound = 219;
constexpr int kSinkSound = 220;
constexpr int kHitSound = 222;
constexpr int kMissSound = 223;
constexpr int kWinSound = 224;

// Each chain counts up from one of Minigame's phases, and a step that names no successor runs on
// into the next number. Result passes everything up to kFinish to Celebrate, so the celebration
// must keep lower numbers than the other chains.
enum Phase {
  kCongratulated = Minigame::kCheck + 1,
  kLeave,
  kAleIsServed,
  kFinish,
  kTuneStarts = Minigame::kSpecialEvent + 1,
  kRoundStarts,
  kRoundLost = Minigame::kTimeUp + 1,
};

}  // namespace

// Each row of targets hides behind the mask that is made after it.
void ShootingGallery::Build() {
  // A board that has just been built has no round under way, so Play waits for the start button.
  mg7_running = false;
  spMG7_StartGame = MakePiece("minigames/mg7/StartGame", MG::MG7_STARTBUTTON);
  // The frame number is the score, so this piece shows the mark to beat and spMG7_Score uses the
  // same texture for the hits so far.
  spMG7_HiScore = MakePiece("minigames/mg7/mg7_Points", {128, 64}, {210, 18}, MG::MG7_WINSCORE);
  spMG7_Score = MakePiece("minigames/mg7/mg7_Points", {128, 64}, {660, 18});
  spMG7_Time = MakePiece("minigames/mg7/Time", {174, 60}, MG::MG7_TIMETOPPOS);
  MakeTargets(0, 5);
  spMG7_Mask0 = MakePiece("minigames/mg7/Mask0", {526, 122}, {244, 180});
  MakeTargets(5, 10);
  // Made before Mask1, so that it comes up from behind that mask when Celebrate moves it.
  spMG7_Congrats = MakeHiddenPiece("minigames/mg7/mg7_congrats", {512, 196}, {249, 306});
  spMG7_Mask1 = MakePiece("minigames/mg7/Mask1", {581, 177}, {214, 282});
  MakeTargets(10, kTargets);
  spMG7_Mask2 = MakePiece("minigames/mg7/Mask2", {620, 244}, {192, 356});
}

// Makes the targets from first up to, but not including, end: 5 and 10 give PM05 to PM09. Build
// calls it in stretches because the order of making decides what covers what.
void ShootingGallery::MakeTargets(int first, int end) {
  for (int i = first; i < end; ++i) {
    spMG7_Target[i] =
        MakePiece(fmt::format("minigames/mg7/PM{0:02}", i), MG::MG7_TARGETSIZE[i], MG::MG7_TARGETCOR[i].hidden);
  }
}

// Breaks off a round without a result and without counting it as lost. The music was stopped for
// the round and has to come back; with no round running it is left alone.
void ShootingGallery::Leave() {
  if (!mg7_running) return;
  mg7_running = false;
  s_.StopSound(kTune);
  s_.RestartMusic(1);
}

// Outside a round only the start button responds. Within one the result is true wherever the
// pointer is, since a shot may go anywhere.
bool ShootingGallery::Play() {
  if (!mg7_running) return PointerIn(MG::MG7_STARTBUTTON) && (!Pressed() || Begin(kSpecialEvent));
  if (!RunRoundClock(s_, mg7_elapsedtime, MG::MG7_TIME)) return Begin(kTimeUp);
  // The marker travels with the share of time used: at half of MG7_TIME the factor is 0.5 and it
  // stands midway.
  spMG7_Time->SetPosVec(glm::mix(MG::MG7_TIMETOPPOS, MG::MG7_TIMEBOTTOMPOS, mg7_elapsedtime / MG::MG7_TIME));
  // A hit from the frame before is settled first, so that MoveTargets finds the target already
  // down and does not make it sink.
  CountHit();
  MoveTargets();
  if (s_.clicked()) Shoot();
  return true;
}

void ShootingGallery::CountHit() {
  if (mg7_hit >= 0) {
    ++mg7_score;
    PutAt(spMG7_Target[mg7_hit], MG::MG7_TARGETCOR[mg7_hit].hidden);
    mg7_targetstate[mg7_hit] = PopUp::Down;
    // Cleared so that one hit scores one point.
    mg7_hit = -1;
  }
  spMG7_Score->SetIndex(mg7_score);
}

void ShootingGallery::MoveTargets() {
  if (RunsOut(mg7_timer, s_.dt())) {
    // There may be no target to pick; the interval below starts afresh all the same.
    if (const auto i = PickPopUp(mg7_targetstate)) {
      mg7_targetstate[*i] = PopUp::Rising;
      spMG7_Target[*i]->Move(MG::MG7_TARGETCOR[*i].hidden, MG::MG7_TARGETCOR[*i].raised, MG::MG7_TARGETMOVEDUR);
      s_.Sound(kRiseSound, kPopUpVolume);
    }
    mg7_timer = PopUpInterval(MG::MG7_INTERVAL, mg7_elapsedtime);
  }
  // The stay depends on the time elapsed and on the saved count that kRoundLost passes to
  // CountLostRound.
  const float stay = PopUpStay(MG::MG7_TARGETUPDUR, mg7_elapsedtime, saved_.mg7_timesplayed);
  for (int i = 0; i < kTargets; ++i) {
    if (AdvancePopUp(mg7_targetstate[i], mg7_targettimer[i], spMG7_Target[i]->m_Moving, stay, s_.dt())) {
      spMG7_Target[i]->Move(MG::MG7_TARGETCOR[i].raised, MG::MG7_TARGETCOR[i].hidden, MG::MG7_TARGETMOVEDUR);
      s_.Sound(kSinkSound, kPopUpVolume);
    }
  }
}

// Only a target that is fully up can be hit, because the test uses its raised position. Where two
// overlap, the lower index wins. A miss stores -1, which CountHit ignores.
void ShootingGallery::Shoot() {
  const auto hit = FirstOf(kTargets, [this](int i) {
    return mg7_targetstate[i] == PopUp::Up && PointerIn(MG::MG7_TARGETSIZE[i], MG::MG7_TARGETCOR[i].raised);
  });
  s_.Sound(hit ? kHitSound : kMissSound);
  mg7_hit = hit.value_or(-1);
}

// Serves both the end of the time and a skip. It puts the pictures back but leaves the states and
// timers, which kRoundStarts resets.
void ShootingGallery::EndRound() {
  mg7_running = false;
  spMG7_StartGame->Enable();
  for (int i = 0; i < kTargets; ++i) PutAt(spMG7_Target[i], MG::MG7_TARGETCOR[i].hidden);
}

Step ShootingGallery::Result(int phase) {
  if (phase <= kFinish) return Celebrate(phase);
  switch (phase) {
    case kSpecialEvent:
      s_.StopMusic(0.3f);
      s_.Sound(kStartSound);
      spMG7_StartGame->Disable();
      SetCursor(kCursorSight);
      return s_.Wait(0.2f);
    case kTuneStarts:
      s_.PlayTune(kTune, 0.3f, /*loop=*/false);
      return s_.Wait(0.5f);
    // From here Play runs the round, so every value it reads is set before the phase finishes.
    case kRoundStarts:
      mg7_targetstate.fill(PopUp::Down);
      mg7_targettimer.fill(0);
      mg7_elapsedtime = 0;
      mg7_score = 0;
      mg7_hit = -1;
      mg7_timer = MG::MG7_INTERVAL;
      mg7_running = true;
      return s_.Finish();

    case kTimeUp:
      EndRound();
      // Equalling the mark is not enough: against fifteen, the sixteenth hit wins.
      if (mg7_score > MG::MG7_WINSCORE) return AwaitCelebration();
      s_.Sound(kLostSound);
      return s_.Wait(1.5f);
    case kRoundLost:
      s_.RestartMusic(0.5f);
      spMG7_Time->SetPosVec(MG::MG7_TIMETOPPOS);
      spMG7_Score->SetIndex(0);
      CountLostRound(saved_.mg7_timesplayed);
      SetCursor(kCursorPlain);
      RequestSave();
      return s_.Finish();

    // A skip can cut a round short, so the tune is stopped here; the player then gets the same
    // celebration as for a win.
    case kSkip:
      EndRound();
      s_.StopSound(kTune);
      return AwaitCelebration();
    case kSolveAtOnce:
    default:
      UseInstantPath();
      return s_.Goto(kSkip);
  }
}

// Names kCheck outright, since after kTimeUp the next number would be kRoundLost.
Step ShootingGallery::AwaitCelebration() {
  HideWidgets();
  return s_.Wait(1).Then(kCheck);
}

Step ShootingGallery::Celebrate(int phase) {
  switch (phase) {
    case kCheck:
      s_.ShowDetails({142});  // the bar can be searched now
      s_.HideDetails({143});
      s_.Sound(kWinSound);
      spMG7_Congrats->Enable();
      s_.MoveTo(spMG7_Congrats, {249, 125}, 0.7f);
      return s_.WaitForMove(spMG7_Congrats);
    case kCongratulated:
      return s_.Wait(3);
    case kLeave:
      saved_.lvidshow[38] = false;  // the bartender's idle clip, for which 39 takes over
      return LeaveBoard(kAleIsServed);
    case kAleIsServed:
      // The music has been silent since the round began, or is simply restarted after a skip
      // without one.
      s_.RestartMusic(1);
      s_.PlayVideo("bartenderale", {512, 92}, kHeldClip);
      return s_.WaitForVideo();
    case kFinish:
    default:
      s_.StartLocationVideo(39);
      saved_.lvidshow[40] = true;
      s_.ShowImage(107);
      s_.FlagImages({101}, false);
      s_.FlagImages({102}, true);
      // The locksmith has no more to say, and waits for the cymbals.
      s_.HideDetails({143, 144, 138});
      s_.ShowDetails({139});
      s_.MarkDone({AC::AC_CLICK_138});
      return Win(AC::AC_MG_007);
  }
}

}  // namespace game
