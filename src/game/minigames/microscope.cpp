// Minigame 11: the microscope.
#include "game/minigames/microscope.h"

#include <fmt/core.h>

#include "game/game_controller.h"
#include "game/minigames/countdown.h"
#include "media/textures_container.h"

namespace game {
namespace {

// Runs a table of plates, a microscope and a pipette as a state machine. Play picks a handler by
// stage: plates move in and out of the holder, the eyepiece opens a full view, and the right plate
// seen while the recipe is shown leads on to the pipette. Two different liquids in the bowl then
// start the result sequence. Of all this the saved state holds just the plate in the microscope,
// so Build resumes at the table with or without a plate.
constexpr int kPlates = MG::MG11_PLATECORS.size();
constexpr int kRightPlate = 0;
constexpr int kRecipeImage = 123;
constexpr int kBottles = 2;
constexpr int kMixture = 3;
constexpr Vec2 kAtHolder{320, 245};
constexpr float kPlateMoveTime = 0.5f;

constexpr int kDrawSound = 195;
constexpr int kDripSound = 196;
constexpr int kPlateInSound = 197;
constexpr int kPlateOutSound = 198;

}  // namespace

void Microscope::Setup() { saved_.mg11_plateinmic = -1; }

void Microscope::Build() {
  for (int i = 0; i < kPlates; ++i) {
    spMG11_Plate[i] = MakePiece(fmt::format("minigames/mg11/plate{0}", i), MG::MG11_PLATECORS[i]);
  }
  // The plates must exist by now, because PutUnderLens switches off the one on the table that it
  // shows in the microscope.
  if (saved_.mg11_plateinmic >= 0) PutUnderLens(saved_.mg11_plateinmic);
  if (Finished()) FillBowl(kMixture);
  spMG11_PipetteInPlace = MakePiece("minigames/mg11/pipetteinplace", {160, 176}, {93, 340});
  spMG11_Pipette = MakeHiddenPiece("minigames/mg11/pipette", {80, 224}, {0, 0});
  spMG11_Pipette->SetPivot(8, 222);
  mg11_phase = RestingStage();
}

void Microscope::PutUnderLens(int plate) {
  saved_.mg11_plateinmic = plate;
  spMG11_Plate[plate]->Disable();
  s_.Destroy(spMG11_PlateInMic);
  spMG11_PlateInMic = MakePiece(fmt::format("minigames/mg11/platemic{0}", plate), {160, 160}, {327, 202});
}

void Microscope::FillBowl(int liquid) {
  mg11_bowlliquid = liquid;
  s_.Destroy(spMG11_Bowl);
  spMG11_Bowl = MakePiece(fmt::format("minigames/mg11/bowl{0}", liquid), {176, 96}, {561, 404});
}

void Microscope::HoldPipette(bool held) {
  spMG11_Pipette->SetShown(held);
  spMG11_PipetteInPlace->SetShown(!held);
  s_.BringToFront(spMG11_Pipette);
}

void Microscope::CloseView() {
  s_.Destroy(spMG11_Mic);
  media::TexturesContainer::Purge();
}

bool Microscope::Play() {
  // At rest, a frame that hits nothing is left to the location. In the later stages the busy
  // cursor is set first, so that a handler can replace it, and the view and pipette stages claim
  // the frame even without a click.
  if (mg11_phase == Stage::NoPlate || mg11_phase == Stage::PlateIn) return HandleTable();
  SetCursor(kCursorBusy);
  switch (mg11_phase) {
    case Stage::PlateMovingIn:
    case Stage::PlateMovingOut:
      AwaitPlate();
      return false;
    case Stage::PipetteEmpty:
      FillPipette();
      return true;
    case Stage::PipetteFull:
      EmptyPipette();
      return true;
    default:
      HandleView();
      return true;
  }
}

bool Microscope::HandleTable() {
  if (PointerAt(kEyepiece)) {
    if (!Pressed(kCursorScene)) return true;
    // With no plate in place the index is -1, so the name ends in "mic-1", the view through an
    // empty microscope.
    spMG11_Mic = MakePiece(fmt::format("minigames/mg11/mic{0}", saved_.mg11_plateinmic), {1024, 600}, {0, 0});
    s_.ClearMessage();
    mg11_phase = Stage::Viewing;
    return true;
  }
  if (PointerAt(kPipetteStand)) {
    if (Pressed()) s_.Narrate(135);  // no mixing without the recipe
    return true;
  }
  return mg11_phase == Stage::PlateIn ? OfferToTakePlateOut() : OfferPlates();
}

bool Microscope::OfferPlates() {
  // The spot rows follow the plates: plate 0 is row 3, plate 2 is row 5. Rows from 9 on belong to
  // the pipette stand and the bottles.
  const auto plate = FirstOf(kPlates, [this](int i) { return PointerAt(kFirstPlate + i); });
  if (!plate) return false;
  if (!Pressed()) return true;
  s_.Sound(kPlateInSound);
  mg11_curplate = *plate;
  s_.MoveTo(spMG11_Plate[*plate], kAtHolder, kPlateMoveTime, SAEB_DISABLE);
  mg11_phase = Stage::PlateMovingIn;
  return true;
}

bool Microscope::OfferToTakePlateOut() {
  if (!PointerAt(kPlateHolder)) return false;
  if (!Pressed()) return true;
  s_.Sound(kPlateOutSound);
  mg11_curplate = saved_.mg11_plateinmic;
  s_.Destroy(spMG11_PlateInMic);
  spMG11_Plate[mg11_curplate]->Enable();
  spMG11_Plate[mg11_curplate]->Move(kAtHolder, MG::MG11_PLATECORS[mg11_curplate].corner(), kPlateMoveTime);
  mg11_phase = Stage::PlateMovingOut;
  return true;
}

void Microscope::AwaitPlate() {
  if (s_.album(In::Board).HasMovingSprites()) return;
  if (mg11_phase == Stage::PlateMovingIn) {
    PutUnderLens(mg11_curplate);
  } else {
    // Cleared on arrival, not at the click. A board rebuilt while the plate is still on its way
    // finds it in the microscope again.
    saved_.mg11_plateinmic = -1;
  }
  mg11_phase = RestingStage();
}

void Microscope::HandleView() {
  if (mg11_phase == Stage::Viewing) {
    // Tested in each frame of the view, before the click that would close it. From here timers
    // lead on: one second, the remark, three more seconds, then the pipette.
    if (saved_.limgshow[kRecipeImage] && saved_.mg11_plateinmic == kRightPlate) {
      timer_ = 1;
      mg11_phase = Stage::Recognising;
      return;
    }
    gc_.gui.spBtnBack->SetIndex(gc_.pointer.MPointerInSprite(gc_.gui.spBtnBack) ? 1 : 0);
    // A click anywhere closes the view; the back button merely lights up under the pointer.
    if (!s_.clicked()) return;
    CloseView();
    mg11_phase = RestingStage();
    return;
  }
  if (!RunsOut(timer_, s_.dt())) return;
  if (mg11_phase == Stage::Recognising) {
    s_.Narrate(136);  // that is the right plate
    timer_ = 3;
    mg11_phase = Stage::Remarking;
    return;
  }
  CloseView();
  HoldPipette(true);
  // FollowPointer ignores negative coordinates, so the pipette needs a place of its own until the
  // pointer is in the picture.
  spMG11_Pipette->SetPosVecPivot(rcLocPic.center());
  FollowPointer(spMG11_Pipette);
  mg11_pipetteliquid = mg11_bowlliquid = 0;
  mg11_phase = Stage::PipetteEmpty;
}

void Microscope::FillPipette() {
  FollowPointer(spMG11_Pipette);
  // The liquid already in the bowl is not offered again. After bottle 0 the bowl holds 1, so index
  // 0 fails the test and just bottle 1 can be drawn from.
  const auto bottle =
      FirstOf(kBottles, [this](int i) { return mg11_bowlliquid != i + 1 && PointerAt(kFirstBottle + i); });
  if (!bottle || !Pressed(kCursorLook)) return;
  s_.Sound(kDrawSound);
  mg11_pipetteliquid = *bottle + 1;
  spMG11_Pipette->SetIndex(mg11_pipetteliquid);
  mg11_phase = Stage::PipetteFull;
}

void Microscope::EmptyPipette() {
  FollowPointer(spMG11_Pipette);
  if (!PointerAt(kBowl) || !Pressed(kCursorLook)) return;
  s_.Sound(kDripSound);
  spMG11_Pipette->SetIndex(0);
  // A filled bowl means that this is the second liquid, which FillPipette has made sure differs
  // from the first.
  if (mg11_bowlliquid != 0) {
    Begin(kCheck);
    return;
  }
  FillBowl(std::exchange(mg11_pipetteliquid, 0));
  // FillBowl has just made a new sprite, which would otherwise lie over the pipette.
  s_.BringToFront(spMG11_Pipette);
  mg11_phase = Stage::PipetteEmpty;
}

Step Microscope::Result(int phase) {
  switch (phase) {
    case kCheck:
      FillBowl(kMixture);
      HoldPipette(false);
      s_.ShowDetails({272});  // the bowl, to dip the dart in
      return Win(AC::AC_MG_011);

    case kSkip:
      return s_.Goto(kSolveAtOnce);
    case kSolveAtOnce:
    default:
      // A skip may interrupt an open view or a moving plate, so the table is put in order first.
      // PutUnderLens comes after the loop, since the loop would switch the right plate on again.
      CloseView();
      for (int i = 0; i < kPlates; ++i) {
        PutAt(spMG11_Plate[i], MG::MG11_PLATECORS[i].corner());
        spMG11_Plate[i]->Enable();
      }
      PutUnderLens(kRightPlate);
      return s_.Goto(kCheck);
  }
}

}  // namespace game
