// Minigame 10: the safe buttons.
#include "game/minigames/safe_buttons.h"

namespace game {
namespace {

// Shows a grid of buttons in which a press flips every light in its row and column, and opens the
// safe once all are lit. Lit keeps each state as 0 or 1 in saved_, and the sprite of a button is
// its light, faded in or out to match. Play flips the buttons and waits for the fades before
// Result checks them, going on to the safe or back to the player.
constexpr int kColumns = MG::MG10_NUMCOLUMNS;
constexpr int kButtons = MG::MG10_NUMROWS * kColumns;
constexpr Vec2 kButtonSize{MG::MG10_TILEW, MG::MG10_TILEH};
constexpr int kShutSafe = 113, kOpenSafe = 116;  // images

constexpr int kButtonSound = 155;
constexpr int kSafeSound = 156;

enum Phase { kSolved = Minigame::kCheck + 1, kSafeOpens, kFinish, kSkipShown = Minigame::kSkip + 1 };

Vec2 PlaceOf(int button) { return MG::MG10_BUTTONCORS[button / kColumns][button % kColumns]; }

}  // namespace

int& SafeButtons::Lit(int button) { return saved_.mg10_buttons[button / kColumns][button % kColumns]; }

void SafeButtons::Setup() { saved_.mg10_buttons = MG::MG10_STARTPOS; }

void SafeButtons::Build() {
  if (Finished()) return;
  for (int i = 0; i < kButtons; ++i) {
    spMG10_Button[i] = MakePiece("minigames/mg10/safebutton", kButtonSize, PlaceOf(i));
    spMG10_Button[i]->SetShown(solvable() && Lit(i));
  }
}

// Build hides even lit buttons until the puzzle is solvable, so these have to be brought in here.
void SafeButtons::FadeInLitButtons() {
  for (int i = 0; i < kButtons; ++i) {
    if (Lit(i)) s_.FadeInEvenWhenSkipping(spMG10_Button[i], 0.3f);
  }
}

void SafeButtons::Flip(int button) {
  // Works only while the states are 0 and 1.
  Lit(button) = 1 - Lit(button);
  if (Lit(button)) {
    s_.FadeIn(spMG10_Button[button], MG::MG10_FADEDUR);
  } else {
    s_.FadeOut(spMG10_Button[button], MG::MG10_FADEDUR);
  }
}

bool SafeButtons::Play() {
  if (!solvable()) return false;
  const auto pressed = FirstOf(kButtons, [this](int i) { return PointerIn(kButtonSize, PlaceOf(i)); });
  if (!pressed) return false;
  if (!Pressed()) return true;
  s_.Sound(kButtonSound);
  for (int i = 0; i < kButtons; ++i) {
    // The pressed button meets both tests but flips once, so R rows and C columns give R + C - 1
    // flips.
    if (i / kColumns == *pressed / kColumns || i % kColumns == *pressed % kColumns) Flip(i);
  }
  RequestSave();
  return Begin(kCheck, s_.WaitForFades(In::Board));
}

Step SafeButtons::Result(int phase) {
  switch (phase) {
    case kCheck:
      if (FirstOf(kButtons, [this](int i) { return !Lit(i); })) return s_.Finish();
      return s_.Wait(0.2f);
    case kSolved:
      HideWidgets();
      return s_.Wait(0.7f);
    case kSafeOpens:
      s_.Sound(kSafeSound);
      CrossFade(s_.Image(kShutSafe), s_.Image(kOpenSafe), 1.2f);
      for (int i = 0; i < kButtons; ++i) {
        s_.FadeOut(spMG10_Button[i], 1.2f);
        // The instant path can arrive with buttons still dark, so the saved grid is set to solved
        // here.
        Lit(i) = 1;
      }
      return s_.WaitForFades();
    case kFinish:
      s_.RemoveImage(kShutSafe);
      s_.FlagImages({110}, false);  // the shut safe as the surgery shows it
      s_.ShowImage(kOpenSafe);
      s_.ShowDetails({197});  // what is in it
      return Win(AC::AC_MG_010, "safe_minigame");

    case kSkip:
      HideWidgets();
      s_.Sound(kButtonSound);
      for (int i = 0; i < kButtons; ++i) {
        // Flips single buttons without their rows and columns, which a press could not do.
        if (!Lit(i)) Flip(i);
      }
      return s_.WaitForFades(In::Board);
    case kSkipShown:
      return s_.Wait(0.5f).Then(kSolved);
    case kSolveAtOnce:
    default:
      UseInstantPath();
      return s_.Goto(kSolved);
  }
}

}  // namespace game
