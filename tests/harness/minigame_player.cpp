// Plays the minigames with a player's hands.
#include "harness/minigame_player.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/game_controller.h"
#include "game/minigames/carousel.h"
#include "game/minigames/claw_crane.h"
#include "game/minigames/coffee_machine.h"
#include "game/minigames/microscope.h"
#include "game/minigames/mole_hammer.h"
#include "game/minigames/quiz_terminal.h"
#include "game/minigames/shooting_gallery.h"
#include "harness/puzzle_moves.h"

namespace harness {
namespace {

using namespace game;

constexpr int kMostMoves = 400;
constexpr double kLongestSequence = 60;
constexpr double kLongestSkipWait = 200;

// Does not check the instance. After a win has ended a replay there may be none, so code that runs
// then has to ask IsOver or test the instance first.
const GameController& Game() { return *GameController::_instance; }

template <class T>
const T& Board() {
  return Game().minigames.Get<T>();
}

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw std::runtime_error(fmt::format("Minigame {}: {}", Game().curmg, complaint));
}

}  // namespace

// The controller is gone when the win has ended a replay.
bool MinigamePlayer::IsOver(int mg) const { return !GameController::_instance || Game().minigames.IsFinished(mg); }

void MinigamePlayer::Settle() {
  // A vanished controller counts as rest. Otherwise this wait would go on to read a game that is
  // gone.
  const auto at_rest = [] { return !GameController::_instance || Game().IsGameInteractable(); };
  Require(app_.RunUntil(at_rest, kLongestSequence), "a sequence does not end");
  hands_.DismissDialogs();
}

void MinigamePlayer::Click(Vec2 design) {
  hands_.Tap(design);
  Settle();
}

void MinigamePlayer::Solve() {
  Settle();
  // The number is kept because the win may take the controller away or change curmg before IsOver
  // is asked again.
  const int mg = Game().curmg;
  for (int moves = 0; !IsOver(mg); ++moves) {
    Require(moves < kMostMoves, "it is still not solved");
    Move();
  }
}

void MinigamePlayer::Skip() {
  Settle();
  const int mg = Game().curmg;
  if (mg == Carousel::kNumber) return Solve();
  // An untouched meter gets a round started for it, which may cost a coin. The coffee machine is
  // left out and goes straight to waiting for its meter.
  if (Game().progress.skipmeter[mg] == 0 && mg != CoffeeMachine::kNumber) StartRound();
  const auto can_skip = [mg] { return Game().progress.skipfull[mg] && Game().IsGameInteractable(); };
  Require(app_.RunUntil(can_skip, kLongestSkipWait), "the skip meter does not fill");
  // A round that ends just then drops the request.
  for (int presses = 0; !IsOver(mg); ++presses) {
    Require(presses < 3, "the skip is not taken");
    hands_.Press("HintButton");
    Settle();
  }
}

void MinigamePlayer::Move() {
  Settle();
  // A held item would turn the clicks that follow into attempts to use it on the board.
  if (Game().IsInventoryItemSelected()) hands_.PutItemBack(Game().inventory.HeldItem());
  StartRound();
  // The cases are minigames that depend on timing or on stages and play by their own routine. The
  // others are decided from the board alone, one click for each call.
  switch (Game().curmg) {
    case MoleHammer::kNumber:
      return HitMoles();
    case ClawCrane::kNumber:
      return WorkCrane();
    case ShootingGallery::kNumber:
      return ShootTargets();
    case CoffeeMachine::kNumber:
      return ChooseCoffee();
    case Microscope::kNumber:
      return UseMicroscope();
    case QuizTerminal::kNumber:
      return AnswerQuestion();
    default:
      return Click(NextClick(Game()));
  }
}

void MinigamePlayer::PayCoin(int detail) {
  const Vec2 slot = Game().view.DetailCentre(detail);
  if (hands_.UsesTouch()) {
    hands_.DragItem(Item::Coin, slot);
  } else {
    hands_.TapItem(Item::Coin);
    hands_.Tap(slot);
  }
  // Has to be asked before Settle: a coin that was accepted shows in the running action, and that
  // is over once Settle returns.
  Require(Game().ss == SS_ACTION, "the coin is not taken");
  Settle();
}

// Safe to call before each move, since it does nothing while a round is running. The coffee
// machine notes a paid coin in the progress; the other three are asked through their boards.
void MinigamePlayer::StartRound() {
  const int mg = Game().curmg;
  if (mg == MoleHammer::kNumber && !Board<MoleHammer>().running()) PayCoin(50);
  if (mg == ClawCrane::kNumber && !Board<ClawCrane>().running()) PayCoin(57);
  if (mg == CoffeeMachine::kNumber && !Game().progress.mg8_active) PayCoin(245);
  if (mg == ShootingGallery::kNumber && !Board<ShootingGallery>().running()) Click(MG::MG7_STARTBUTTON.centre());
}

void MinigamePlayer::HitMoles() {
  const MoleHammer& table = Board<MoleHammer>();
  // Plays until the round ends, won or not. After a lost round Solve calls Move again, and that
  // pays for the next one.
  for (; table.running(); app_.Step()) {
    for (int hole = 0; hole < MoleHammer::kHoles; ++hole) {
      // The state is read afresh for each hole, because a tap lets several frames pass: the round
      // may end, the hammer may still be swinging, or another mole may have gone down.
      if (table.running() && !table.swinging() && table.mole(hole) == PopUp::Up) hands_.Tap(MG::MG0_HOLECENTER[hole]);
    }
  }
  Settle();
}

void MinigamePlayer::ShootTargets() {
  const ShootingGallery& gallery = Board<ShootingGallery>();
  for (; gallery.running(); app_.Step()) {
    for (int i = 0; i < ShootingGallery::kTargets; ++i) {
      if (!gallery.running() || gallery.target(i) != PopUp::Up) continue;
      // The corner of the raised target plus half its size, which is its middle.
      hands_.Tap(MG::MG7_TARGETCOR[i].raised + MG::MG7_TARGETSIZE[i] / 2.f);
    }
  }
  Settle();
}

void MinigamePlayer::WorkCrane() {
  constexpr float kOverPrize = 0.52f;  // on both axes
  const ClawCrane& crane = Board<ClawCrane>();
  const auto steer = [&](int axis, MG::Direction less, MG::Direction more) {
    // Notes the side the claw starts on, and the button is held until it has crossed over. From
    // 0.3 the `more` button is held until the position exceeds 0.52; from 0.8 the `less` button
    // until it no longer does.
    const bool beyond = crane.claw()[axis] > kOverPrize;
    hands_.Hold(MG::MG1_BUTTONS[beyond ? less : more].centre(),
                [&] { return (crane.claw()[axis] > kOverPrize) != beyond; });
  };
  steer(0, MG::kLeft, MG::kRight);
  steer(1, MG::kUp, MG::kDown);
  Click(MG::MG1_GRABBUTTON.centre());
}

// The machine brews as soon as every group has a choice, so wrong choices are put right first.
void MinigamePlayer::ChooseCoffee() {
  const Progress& saved = Game().progress;
  const std::array chosen{saved.mg8_sugarchosen, saved.mg8_milkchosen, saved.mg8_coffeechosen};
  const std::array lamps{MG::MG8_SUGARCORS[MG::MG8_SOL[0]], MG::MG8_MILKCORS[MG::MG8_SOL[1]],
                         MG::MG8_COFFEECORS[MG::MG8_SOL[2]]};
  // The first pass looks for wrong choices and the second for groups without one, which hold a
  // negative number. With choices {2, -1, -1} and a solution {0, 1, 2}, three calls click sugar,
  // then milk, then coffee. A call makes one click at most, and `chosen` is read anew by the next.
  for (const bool already_chosen : {true, false}) {
    for (int group = 0; group < 3; ++group) {
      if (chosen[group] != MG::MG8_SOL[group] && (chosen[group] >= 0) == already_chosen)
        return Click(lamps[group].centre());
    }
  }
}

void MinigamePlayer::UseMicroscope() {
  using enum Microscope::Stage;
  const Microscope& bench = Board<Microscope>();
  const auto click = [this](int spot) { Click(MiddleOf(MG::MG11_DETS[spot])); };
  switch (bench.stage()) {
    case NoPlate:
      return click(Microscope::kFirstPlate);
    case PlateIn:
      // Plate 0 is the one to look at, through the eyepiece. With another plate in, the click goes
      // to the plate holder instead.
      return click(Game().progress.mg11_plateinmic == 0 ? Microscope::kEyepiece : Microscope::kPlateHolder);
    case Viewing:
      return click(Microscope::kBowl);  // any click closes the view
    case PipetteEmpty:
      // The bowl tells which bottle is next: the second when it stands at 1, else the first.
      return click(Microscope::kFirstBottle + (bench.bowl() == 1 ? 1 : 0));
    case PipetteFull:
      return click(Microscope::kBowl);
    default:
      // The remaining stages pass by themselves. The present one is captured before the wait, so
      // the wait ends at the first change and the next move decides again.
      Require(app_.RunUntil([&, busy = bench.stage()] { return bench.stage() != busy; }), "the microscope hangs");
  }
}

void MinigamePlayer::AnswerQuestion() {
  using enum QuizTerminal::Stage;
  const QuizTerminal& terminal = Board<QuizTerminal>();
  const auto type = [this](int key) { Click(MiddleOf(MG::MG13_KEYDETS[key])); };
  if (terminal.stage() == Greeting) return type(QuizTerminal::kEnter);
  // Takes back one digit for each move, so that left-over typing is gone before the answer goes
  // in.
  if (terminal.stage() == SecondDigit || terminal.stage() == TwoDigits) return type(QuizTerminal::kDelete);
  if (terminal.stage() == FirstDigit) {
    const int answer = MG::MG13_SOL[Game().progress.mg13_curquestion];
    // An answer of 12 is typed as 1, 2 and Enter, one of 7 as 7 and Enter without a leading zero.
    // Answers have to stay below 100, as the tens are used as a single key.
    if (answer >= 10) type(answer / 10);
    type(answer % 10);
    type(QuizTerminal::kEnter);
  }
  // Either the next question is ready for its first digit, or the terminal has left normal play,
  // as it does when a sequence follows the answer.
  Require(app_.RunUntil([&] { return terminal.stage() == FirstDigit || Game().ss != SS_NORMAL; }),
          "the terminal hangs");
  Settle();
}

}  // namespace harness
