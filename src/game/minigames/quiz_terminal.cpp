// Minigame 13: the quiz terminal.
#include "game/minigames/quiz_terminal.h"

#include <fmt/core.h>

namespace game {
namespace {

// Asks numbered questions in turn, takes a number typed on drawn keys and shows a verdict after
// each. mg13_phase says what the terminal waits for, and Enter is the one method that sets it,
// together with the digits, cursors and timer that go with it. Play runs the timer and passes
// presses through HandleKeys to Type and CheckAnswer; once a verdict has been shown, ShowQuestion
// picks the next screen from the saved question number. The stage Passed hands over to Result,
// which opens the door.
constexpr int kQuestions = MG::MG13_SOL.size();
constexpr int kKeys = MG::MG13_KEYDETS.size();
constexpr int kNoDigit = -1;
constexpr float kVerdictTime = 2;
constexpr int kDoorImage = 131;  // in the grotto

constexpr int kDoorSound = 173;
constexpr int kWrongSound = 233;
constexpr int kRightSound = 234;

enum Phase { kArrived = Minigame::kCheck + 1, kDoorOpens, kFinish };

}  // namespace

// Below zero stands for the greeting, before question 0.
void QuizTerminal::Setup() { saved_.mg13_curquestion = -1; }

void QuizTerminal::Build() {
  spMG13_LeftCursor = MakeHiddenPiece("minigames/mg13/leftcursor", {48, 16}, {586, 333});
  spMG13_RightCursor = MakeHiddenPiece("minigames/mg13/rightcursor", {48, 16}, {641, 333});
  spMG13_LeftNumber = MakeHiddenPiece("minigames/mg13/mg13_numbers", {48, 48}, {585, 283});
  spMG13_RightNumber = MakeHiddenPiece("minigames/mg13/mg13_numbers", {48, 48}, {641, 283});
  // Comes last, since it reaches the cursors and digits through Enter.
  ShowQuestion();
}

void QuizTerminal::ShowScreen(std::string_view texture, Vec2 at) {
  s_.Destroy(spMG13_BG);
  spMG13_BG = MakePiece(texture, {512, 384}, at);
  s_.SendToBack(spMG13_BG);
}

// Before the first question that is the greeting, and after the last the congratulation.
void QuizTerminal::ShowQuestion() {
  mg13_leftnumber = mg13_rightnumber = kNoDigit;
  if (Finished() || saved_.mg13_curquestion >= kQuestions) {
    ShowScreen("minigames/mg13/mg13_congrats", {250, 3});
    Enter(Stage::Passed);
  } else if (saved_.mg13_curquestion < 0) {
    ShowScreen("minigames/mg13/hello");
    Enter(Stage::Greeting);
  } else {
    ShowScreen(fmt::format("minigames/mg13/question{0}", saved_.mg13_curquestion));
    Enter(Stage::FirstDigit);
  }
}

// Brings the input line into step with the digits and the stage.
void QuizTerminal::Enter(Stage stage) {
  const auto show = [](Sprite sprite, int digit) {
    sprite->SetShown(digit != kNoDigit);
    if (digit != kNoDigit) sprite->SetIndex(digit);
  };
  show(spMG13_LeftNumber, mg13_leftnumber);
  show(spMG13_RightNumber, mg13_rightnumber);
  spMG13_LeftCursor->SetShown(stage == Stage::FirstDigit);
  spMG13_RightCursor->SetShown(stage == Stage::SecondDigit);
  // One timer serves both uses: how long a verdict stays, and when the cursor blinks next.
  timer_ = stage == Stage::Wrong || stage == Stage::Right ? kVerdictTime : MG::MG13_CURSORBLINKSPEED;
  mg13_phase = stage;
}

bool QuizTerminal::Play() {
  const bool time_is_up = (timer_ -= s_.dt()) <= 0;
  switch (mg13_phase) {
    case Stage::FirstDigit:
    case Stage::SecondDigit:
      if (time_is_up) {
        (mg13_phase == Stage::FirstDigit ? spMG13_LeftCursor : spMG13_RightCursor)->Toggle();
        timer_ = MG::MG13_CURSORBLINKSPEED;
      }
      return HandleKeys();
    case Stage::Wrong:
    case Stage::Right:
      if (!time_is_up) return false;
      // A wrong answer leaves the number alone, so the same question comes back; the last right
      // one raises it to kQuestions, which ShowQuestion takes as passed.
      if (mg13_phase == Stage::Right) ++saved_.mg13_curquestion;
      ShowQuestion();
      return false;
    case Stage::Passed:
      return Begin(kCheck, s_.Wait(2));
    default:
      return HandleKeys();
  }
}

// Digits are taken only while a place is free, and enter and delete only once there is a digit,
// except that enter also leaves the greeting. Type relies on this and checks nothing itself.
bool QuizTerminal::Accepts(int key) const {
  if (key < kEnter) return mg13_phase == Stage::FirstDigit || mg13_phase == Stage::SecondDigit;
  return mg13_leftnumber != kNoDigit || (key == kEnter && mg13_phase == Stage::Greeting);
}

bool QuizTerminal::HandleKeys() {
  const auto key = FirstOf(kKeys, [this](int i) { return Accepts(i) && PointerIn(MG::MG13_KEYDETS[i]); });
  if (!key) return false;
  if (Pressed()) {
    s_.Sound(MG::MG13_KEYSOUND[*key]);
    Type(*key);
  }
  return true;
}

void QuizTerminal::Type(int key) {
  if (mg13_phase == Stage::Greeting) {
    saved_.mg13_curquestion = 0;
    return ShowQuestion();
  }
  if (key == kEnter) return CheckAnswer();
  // Delete takes the last digit first: 42 becomes 4, then empty.
  if (key == kDelete) {
    (mg13_rightnumber != kNoDigit ? mg13_rightnumber : mg13_leftnumber) = kNoDigit;
  } else {
    (mg13_leftnumber == kNoDigit ? mg13_leftnumber : mg13_rightnumber) = key;
  }
  if (mg13_leftnumber == kNoDigit) return Enter(Stage::FirstDigit);
  Enter(mg13_rightnumber == kNoDigit ? Stage::SecondDigit : Stage::TwoDigits);
}

void QuizTerminal::CheckAnswer() {
  // A single digit is an answer by itself, so 7 counts as 7, and 0 followed by 7 does too.
  const int answer = mg13_rightnumber == kNoDigit ? mg13_leftnumber : 10 * mg13_leftnumber + mg13_rightnumber;
  const bool right = answer == MG::MG13_SOL[saved_.mg13_curquestion];
  ShowScreen(right ? "minigames/mg13/correctanswer" : "minigames/mg13/wronganswer");
  s_.Sound(right ? kRightSound : kWrongSound);
  // Emptied before Enter, so that the verdict shows no digits.
  mg13_leftnumber = mg13_rightnumber = kNoDigit;
  Enter(right ? Stage::Right : Stage::Wrong);
}

Step QuizTerminal::Result(int phase) {
  switch (phase) {
    case kCheck:
      return LeaveBoard(kArrived);
    case kArrived:
      return s_.Wait(0.8f);
    case kDoorOpens:
      s_.Sound(kDoorSound);
      s_.FadeOut(s_.Image(kDoorImage), 0.9f);
      return s_.WaitForFades();
    case kFinish:
      s_.RemoveImage(kDoorImage);
      s_.HideDetails({223});  // the way to the terminal gives way to the one through the door
      s_.ShowDetails({224});
      return Win(AC::AC_MG_013);

    case kSkip:
      HideWidgets();
      // Names its successor because the way on from here is kCheck, the start of a normal win, not
      // the next number.
      return s_.Wait(0.5f).Then(kCheck);
    case kSolveAtOnce:
    default:
      UseInstantPath();
      return s_.Goto(kCheck);
  }
}

}  // namespace game
