// Minigame 14: the code keypad.
#include "game/minigames/code_keypad.h"

namespace game {
namespace {

// Takes an eight-digit code one key at a time and, once it is right, opens the library door. Play
// shows the pressed key and stores its digit at mg14_nextdigit; kCheck in Result then advances
// that index and compares the code when the last place is filled. A wrong code is cleared for
// another try, while a right one goes on to OpenDoor.
constexpr int kKeys = MG::MG14_BUTTONPOS.size();
constexpr int kPlaces = MG::MG14_SOL.size();
constexpr int kDoorImage = 132;

constexpr int kKeySound = 182;
constexpr int kWrongSound = 183;
constexpr int kRightSound = 184;
constexpr int kDoorSound = 185;

enum Phase { kWrongCode = Minigame::kCheck + 1, kTryAgain, kLeave, kArrived, kDoorOpens, kDoorOpen, kWalkIn, kFinish };

}  // namespace

// A key's index is its digit as well as its frame in the texture.
void CodeKeypad::Build() {
  for (int digit = 0; digit < kKeys; ++digit) {
    spMG14_Buttons[digit] = MakeHiddenPiece("minigames/mg14/buttons", kKeySize, MG::MG14_BUTTONPOS[digit], digit);
  }
  for (int place = 0; place < kPlaces; ++place) {
    spMG14_Digits[place] = MakeHiddenPiece("minigames/mg14/mg14_numbers", {64, 64}, MG::MG14_DIGITPOS[place]);
  }
  spMG14_Error = MakeHiddenPiece("minigames/mg14/error", {256, 64}, {431, 111});
  spMG14_Glass = MakePiece("minigames/mg14/mg14_glass", {384, 144}, {287, 67});
  // Comes last because it disables the digit sprites made above.
  ClearCode();
}

void CodeKeypad::SetDigit(int place, int digit) {
  mg14_code[place] = digit;
  spMG14_Digits[place]->SetIndex(digit);
  spMG14_Digits[place]->Enable();
}

void CodeKeypad::ClearCode() {
  mg14_code.fill(-1);
  mg14_nextdigit = 0;
  for (const Sprite& digit : spMG14_Digits) digit->Disable();
}

bool CodeKeypad::Play() {
  const auto digit = FirstOf(kKeys, [this](int i) { return PointerIn(kKeySize, MG::MG14_BUTTONPOS[i]); });
  if (!digit) return false;
  if (!Pressed()) return true;
  s_.Sound(kKeySound);
  spMG14_Buttons[*digit]->Enable();
  SetDigit(mg14_nextdigit, *digit);
  // Keeps the pressed key in view for 0.15 seconds before kCheck hides it.
  return Begin(kCheck, s_.Wait(0.15f));
}

Step CodeKeypad::Result(int phase) {
  switch (phase) {
    case kCheck:
      for (const Sprite& button : spMG14_Buttons) button->Disable();
      // After the third key the index becomes 3 and play goes on; after the eighth it becomes 8
      // and the code is compared.
      if (++mg14_nextdigit < kPlaces) return s_.Finish();
      if (mg14_code != MG::MG14_SOL) return s_.Wait(0.5f).Then(kWrongCode);
      s_.Sound(kRightSound);
      return s_.Wait(0.5f).Then(kLeave);
    case kWrongCode:
      s_.Sound(kWrongSound);
      ClearCode();
      spMG14_Error->Enable();
      spMG14_Error->Fade(1, 0.3f, 0.3f, SAEB_PINGPONG);
      return s_.Wait(1.2f);
    case kTryAgain:
      spMG14_Error->StopFade();
      spMG14_Error->Disable();
      return s_.Finish();

    case kSkip:
      HideWidgets();
      for (int place = 0; place < kPlaces; ++place) SetDigit(place, MG::MG14_SOL[place]);
      // One short of the end, so that the increment in kCheck reaches kPlaces and the comparison
      // is made.
      mg14_nextdigit = kPlaces - 1;
      return s_.Wait(0.7f).Then(kCheck);
    case kSolveAtOnce:
      HideWidgets();
      UseInstantPath();
      return s_.Goto(kLeave);

    default:
      return OpenDoor(phase);
  }
}

Step CodeKeypad::OpenDoor(int phase) {
  switch (phase) {
    case kLeave:
      return LeaveBoard(kArrived);
    case kArrived:
      return s_.Wait(0.8f);
    case kDoorOpens:
      s_.Sound(kDoorSound);
      s_.FadeOut(s_.Image(kDoorImage), 2.9f);
      return s_.WaitForFades();
    case kDoorOpen:
      return s_.Wait(0.5f);
    case kWalkIn:
      // The door has faded by now; its image goes before the change of location.
      s_.RemoveImage(kDoorImage);
      return LeaveFor(Place::Library, kFinish);
    case kFinish:
    default:
      s_.HideDetails({190});  // from now on the street leads straight into the library
      s_.ShowDetails({191});
      return Win(AC::AC_MG_014);
  }
}

}  // namespace game
