// Minigame 1: the claw crane.
#include "game/minigames/claw_crane.h"

#include <algorithm>

#include "game/game_controller.h"

namespace game {
namespace {

// Lets the player steer the claw with held buttons, then plays one grab as a chain of phases. Play
// works while a round is on and begins kCheck; Result passes each phase to Grab, Return or
// HandOutPrize. The claw's place is kept in mg1_cx and mg1_cy, which PlaceClaw turns into pixels,
// and mg1_result, set at kCheck, decides what is carried, dropped and awarded later. A miss ends
// the round, so StartRound has to be called again before Play reacts.
constexpr int kMotorSound = 33;
constexpr int kClawSound = 34;
constexpr int kButtonSound = 35;
constexpr int kBearFallsSound = 36;
constexpr int kPrizeFallsSound = 37;
constexpr int kOpen = 0, kClosed = 3;  // the claw's frames
constexpr float kPause = 0.2f;

// The order matters: a step without an explicit target goes on to the next value, and Result
// splits the phases by comparing with kSetOff and kWon.
enum Phase {
  kButtonUp = Minigame::kCheck + 1,
  kClose,
  kRise,
  kLiftPrize,
  kRisen,
  kSetOff,
  kGoLeft,
  kTurn,
  kGoForward,
  kRelease,
  kCloseAgain,
  kVerdict,
  kWon,
  kPrizeRollsOut,
  kPrizeFlies,
  kPrizeLands,
  kFinish,
};

}  // namespace

Minigame::SkipRule ClawCrane::skip_rule() const {
  return {.phase = kWon, .after_first_round = true, .shown_empty = true};
}

bool ClawCrane::MeterFillsIn(int /*phase*/) const { return saved_.curloc == Place::ClawCrane; }

// Pieces made later are drawn over earlier ones, so this goes from the rearmost toys to the glass
// and the buttons.
void ClawCrane::Build() {
  mg1_running = false;
  held_.reset();
  spMG1_Toys2 = MakePiece("minigames/mg1/toys2", {867, 249}, {116, 162});
  spMG1_Toys1 = MakePiece("minigames/mg1/toys1", {713, 251}, {175, 194});
  spMG1_Prize = MakePiece("minigames/mg1/prize", {120, 145}, {0, 0});
  spMG1_Prize->SetPivot(113, 2);
  spMG1_Prize->SetScale(0.85f);
  spMG1_Prize->SetPosPivot(693, 254);
  spMG1_Prize->SetShown(!Finished());
  spMG1_Toys0 = MakePiece("minigames/mg1/toys0", {664, 182}, {257, 290});
  spMG1_Bear = MakeHiddenPiece("minigames/mg1/bear", {120, 148}, {0, 0});
  spMG1_Bear->SetPivot(73, 6);
  spMG1_Claw = MakePiece("minigames/mg1/claw", {163, 384}, {0, 0}, kClosed);
  spMG1_Claw->SetPivot(76, 374);
  spMG1_Glass = MakePiece("minigames/mg1/mg1_glass", {1024, 512}, {0, 0});
  spMG1_BtnLeft = MakePiece("minigames/mg1/mg1_btnleft", MG::MG1_BUTTONS[MG::kLeft]);
  spMG1_BtnRight = MakePiece("minigames/mg1/mg1_btnright", MG::MG1_BUTTONS[MG::kRight]);
  spMG1_BtnUp = MakePiece("minigames/mg1/mg1_btnup", MG::MG1_BUTTONS[MG::kUp]);
  spMG1_BtnDown = MakePiece("minigames/mg1/mg1_btndown", MG::MG1_BUTTONS[MG::kDown]);
  spMG1_BtnGrab = MakePiece("minigames/mg1/btngrab", MG::MG1_GRABBUTTON);
  mg1_cx = -1;
  mg1_cy = 1;
  PlaceClaw();
}

void ClawCrane::Leave() {
  mg1_running = false;
  // The motor sound loops, so leaving with a button held would keep it going.
  s_.StopSound(kMotorSound);
}

// Fakes depth: at mg1_cy 0 the claw has the scale MG1_MINSCALE, at 1 full size, and halfway the
// mean of the two. The sideways range depends on mg1_cy as well, so one mg1_cx gives a different x
// at another depth.
void ClawCrane::PlaceClaw() {
  spMG1_Claw->SetScale(MG::MG1_MINSCALE + mg1_cy * (1 - MG::MG1_MINSCALE));
  spMG1_Claw->SetPosPivot(MG::MG1_CCX + mg1_cx * (MG::MG1_CXL0 + mg1_cy * MG::MG1_CXD),
                          MG::MG1_CY0 + mg1_cy * MG::MG1_CYD);
}

void ClawCrane::CarryPrize() {
  if (mg1_result != Catch::Prize) return;
  spMG1_Prize->SetScale(spMG1_Claw->m_Scale);
  spMG1_Prize->SetPosVecPivot(spMG1_Claw->m_Pos + MG::MG1_PRIZEVECTOR);
}

// The drop shrinks with the claw's scale. That scale does not change during a grab, so going down
// and coming up cover the same distance.
Vec2 ClawCrane::Reach() const { return {0, MG::MG1_VERTMOVE * spMG1_Claw->m_Scale.y}; }

// Answers true while the pointer is on a button that can be pressed. A held button takes the whole
// frame, so a grab cannot begin while the claw is being steered.
bool ClawCrane::Play() {
  if (!mg1_running) return false;
  if (held_) {
    Steer();
    return false;
  }
  SetCursor(kCursorPlain);
  if (const auto button = FirstOf(MG::kNumDirections, [this](int i) { return PointerIn(MG::MG1_BUTTONS[i]); })) {
    if (Pressed()) {
      s_.Sound(kButtonSound);
      s_.LoopSound(kMotorSound);
      Buttons()[*button]->SetIndex(1);
      held_ = button;
    }
    return true;
  }
  if (!PointerIn(MG::MG1_GRABBUTTON)) return false;
  if (!Pressed()) return true;
  s_.Sound(kButtonSound);
  spMG1_BtnGrab->SetIndex(1);
  return Begin(kCheck);
}

void ClawCrane::Steer() {
  if (!gc_.pointer.lmbisdown || !PointerIn(MG::MG1_BUTTONS[*held_])) {
    Buttons()[*held_]->SetIndex(0);
    s_.StopSound(kMotorSound);
    held_.reset();
    return;
  }
  // The limit is tested before the step, so the claw may pass it by less than one frame's travel;
  // the tests with <= and >= in Return allow for that.
  if (held_ == MG::kLeft && mg1_cx > -1) mg1_cx -= MG::MG1_DX * s_.dt();
  if (held_ == MG::kRight && mg1_cx < 1) mg1_cx += MG::MG1_DX * s_.dt();
  if (held_ == MG::kUp && mg1_cy > 0) mg1_cy -= MG::MG1_DY * s_.dt();
  if (held_ == MG::kDown && mg1_cy < 1) mg1_cy += MG::MG1_DY * s_.dt();
  PlaceClaw();
}

// The bounds are exclusive. At (0.5, 0.5) the claw gets the prize, at its starting place (-1, 1)
// nothing, and at (0, 0.5) a bear.
ClawCrane::Catch ClawCrane::CatchBelowClaw() const {
  if (mg1_cx > 0.4f && mg1_cx < 0.65f && mg1_cy > 0.25f && mg1_cy < 0.8f) return Catch::Prize;
  const bool over_chute = mg1_cx < -0.7f && mg1_cy > 0.7f;
  return over_chute ? Catch::Nothing : Catch::Bear;
}

// Files the claw between the three heaps of toys, working from the front to the back.
void ClawCrane::SortByDepth() {
  // Each sprite sent to the back lands behind those sent before it, so the lists read from front
  // to back.
  const auto behind = [this](std::initializer_list<Sprite> sprites) {
    for (const Sprite& sprite : sprites) s_.SendToBack(sprite);
  };
  behind({spMG1_Toys0});
  // The prize can be caught at depths between 0.25 and 0.8, which cross the bands below, so this
  // case has an order of its own with the prize right behind the claw.
  if (mg1_result == Catch::Prize) return behind({spMG1_Claw, spMG1_Prize, spMG1_Toys1, spMG1_Toys2});
  // The three bands do not overlap, so claw and bear are filed once. At 0.5 the order is Toys0,
  // Prize, Toys1, Claw, Bear, Toys2.
  if (mg1_cy > 0.7f) behind({spMG1_Claw, spMG1_Bear});
  behind({spMG1_Prize, spMG1_Toys1});
  if (mg1_cy > 0.3f && mg1_cy <= 0.7f) behind({spMG1_Claw, spMG1_Bear});
  behind({spMG1_Toys2});
  if (mg1_cy <= 0.3f) behind({spMG1_Claw, spMG1_Bear});
}

Step ClawCrane::Result(int phase) {
  if (phase < kSetOff) return Grab(phase);
  return phase < kWon ? Return(phase) : HandOutPrize(phase);
}

Step ClawCrane::Grab(int phase) {
  const Vec2 claw = spMG1_Claw->m_Pos;
  switch (phase) {
    case kCheck:
      mg1_result = CatchBelowClaw();
      SortByDepth();
      s_.Sound(kClawSound);
      spMG1_Claw->Move(claw, claw + Reach(), 1, SAEB_STOP, /*usepivot=*/true);
      spMG1_Claw->Animate(kClosed, kOpen, 0.5f);
      return s_.Wait(kPause);
    case kButtonUp:
      spMG1_BtnGrab->SetIndex(0);
      return s_.WaitForMove(spMG1_Claw);
    case kClose:
      s_.Sound(kClawSound);
      spMG1_Claw->Animate(kOpen, kClosed, 0.5f);
      return s_.WaitForAnimation(spMG1_Claw);
    case kRise:
      // Keeps the lowest point, because the claw will have moved on by the time the prize follows.
      tmpvec = claw;
      spMG1_Claw->Move(claw, claw - Reach(), 1, SAEB_STOP, /*usepivot=*/true);
      if (mg1_result == Catch::Bear) {
        const Vec2 bear = claw + MG::MG1_BEARVECTOR;
        spMG1_Bear->Enable();
        spMG1_Bear->SetScale(spMG1_Claw->m_Scale);
        spMG1_Bear->Move(bear, bear - Reach(), 1, SAEB_STOP, /*usepivot=*/true);
      }
      return s_.Wait(kPause);
    case kLiftPrize:
      if (mg1_result == Catch::Prize) {
        spMG1_Prize->SetScale(spMG1_Claw->m_Scale);
        spMG1_Prize->Rotate(0, -45, 0.15f);
        // The prize starts 0.2 seconds after the claw and takes 0.8 instead of 1, so both arrive
        // together. Its goal is reckoned from tmpvec, as the claw is already under way.
        spMG1_Prize->Move(claw + MG::MG1_PRIZEVECTOR, tmpvec + MG::MG1_PRIZEVECTOR - Reach(), 0.8f, SAEB_STOP,
                          /*usepivot=*/true);
      }
      return s_.WaitForMove(spMG1_Claw);
    case kRisen:
    default:
      if (mg1_result == Catch::Bear) spMG1_Bear->SetPosVecPivot(claw + MG::MG1_BEARVECTOR);
      CarryPrize();
      return s_.Wait(kPause);
  }
}

// The claw goes back to the chute at the front left. A bear slips out of it before it sets off.
Step ClawCrane::Return(int phase) {
  const auto drop = [this](Sprite toy, float depth, float seconds, int sound) {
    toy->Move(toy->m_Pos, toy->m_Pos + Vec2{0, depth}, seconds, SAEB_DISABLE, /*usepivot=*/true);
    s_.Sound(sound);
  };
  // Runs once a frame: Stay repeats the phase until the claw arrives, and then the motor stops.
  const auto travel = [this](bool arrived) {
    PlaceClaw();
    CarryPrize();
    if (!arrived) return s_.Stay();
    s_.StopSound(kMotorSound);
    return s_.Wait(kPause);
  };
  switch (phase) {
    case kSetOff:
      if (mg1_result == Catch::Bear) drop(spMG1_Bear, 160, 0.3f, kBearFallsSound);
      // Skips this leg and its motor sound when the claw is already at the left.
      if (mg1_cx <= -1) return s_.Goto(kTurn);
      s_.LoopSound(kMotorSound);
      return s_.Next();
    case kGoLeft:
      mg1_cx = std::max(mg1_cx - MG::MG1_DX * s_.dt(), -1.f);
      return travel(mg1_cx <= -1);
    case kTurn:
      if (mg1_cy >= 1) return s_.Goto(kRelease);
      s_.LoopSound(kMotorSound);
      return s_.Next();
    case kGoForward:
      mg1_cy = std::min(mg1_cy + MG::MG1_DY * s_.dt(), 1.f);
      return travel(mg1_cy >= 1);
    case kRelease:
      spMG1_Claw->Animate(kClosed, kOpen, 0.5f);
      if (mg1_result == Catch::Prize) drop(spMG1_Prize, 150, 0.4f, kPrizeFallsSound);
      return s_.WaitForAnimation(spMG1_Claw);
    case kCloseAgain:
      spMG1_Claw->Animate(kOpen, kClosed, 0.5f);
      return s_.Wait(1);
    case kVerdict:
    default:
      if (mg1_result == Catch::Prize) return s_.Next();
      s_.NarrateAsDiru(20, 3);  // so close
      mg1_running = false;
      RequestSave();
      return s_.Finish();
  }
}

Step ClawCrane::HandOutPrize(int phase) {
  switch (phase) {
    case kWon:
      // Made before leaving, so that its first frame covers the change of location.
      s_.PrepareVideo("mg1_prize", {0, 0}, {.album = In::Black, .end = SAEB_PAUSE});
      return LeaveBoard(kPrizeRollsOut);
    case kPrizeRollsOut:
      s_.StartVideo();
      return s_.WaitForVideo();
    case kPrizeFlies:
      // The hammer must be in the inventory before its slot can be looked up and animated.
      GivePrize();
      FlyPrizeToBar();
      return s_.WaitForMoves(In::Frame);
    case kPrizeLands:
      gc_.inventory.SlotSprite(gc_.inventory.VisInvObjInd(Item::Hammer))
          ->Scale(IOSMALLSCALE, IOBIGSCALE, 0.2f, SAEB_PINGPONG1);
      return s_.Next();
    case kFinish:
      s_.HideDetails({53});  // the way to the crane
      s_.CloseLocations({Place::ClawCrane});
      return Win(AC::AC_MG_001, "_attraction_02");

    case kSolveAtOnce:
    default:
      // The short way gives the hammer without video or flight and joins the other at kFinish.
      GivePrize();
      return LeaveBoard(kFinish);
  }
}

void ClawCrane::GivePrize() {
  s_.AddItem(Item::Hammer);
  // Scrolls when the index lies past the visible slots: VISINVOBJS - 1 still fits, VISINVOBJS does
  // not. FlyPrizeToBar needs a visible slot.
  if (gc_.inventory.InvObjInd(Item::Hammer) >= VISINVOBJS) s_.ScrollBarTo(Item::Hammer);
}

void ClawCrane::FlyPrizeToBar() {
  const int slot = gc_.inventory.VisInvObjInd(Item::Hammer);
  const Sprite item = gc_.inventory.SlotSprite(slot);
  item->Scale(0.1f, 1, 1);
  item->Move({460, 460}, Inventory::SlotCentre(slot), 1);
}

}  // namespace game
