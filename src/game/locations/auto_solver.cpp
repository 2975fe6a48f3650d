// Performing the walkthrough's steps on the instant path.
#include "game/locations/auto_solver.h"

#include <algorithm>
#include <array>

#include "bridge/input_wrapper.h"
#include "game/game_controller.h"
#include "game/locations/interactions.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;

// The steps before which a fast-forward run stops.
constexpr std::array ffstages = {14, 28, 45, 111, 132, 152, 161, 172, 208, 214, 235, 237, 151, 227};

// PerformNextAction treats 1 as the full hint meter, so this tops it up to just short of full and
// never past it.
constexpr float kAlmostFull = 0.9999f;
constexpr int kSolveAtOnce = 1000;

}  // namespace

// The cheats switch guards only the keys; a run that has begun goes on through the fastforward
// flag. F starts a run that already acts in this same frame, while N or a double click on the hint
// button asks for one action.
bool AutoSolver::Update() {
  using bridge::InputWrapper;
  bool single_step = false;
  if (gc_.cheats != 0) {
    if (InputWrapper::GetKeyUp(engine::Key::F)) FastForward();
    single_step = InputWrapper::GetKeyUp(engine::Key::N) ||
                  (gc_.pointer.dblclick && gc_.pointer.MPointerInSprite(gc_.gui.spBtnHint, true));
  }
  // The test comes before acting, so the milestone step itself is left undone: with ffstopat at 45
  // the run ends as soon as step 45 is the next one.
  if (fastforward && gc_.progress.NextStep() >= ffstopat) fastforward = false;
  if (!single_step && !fastforward) return false;
  PerformNextAction();
  return true;
}

void AutoSolver::FastForward() {
  const Progress& p = gc_.progress;
  // The comparison is strict so that pressing F again at a milestone moves on. With 45 as the next
  // step, 45 is passed over and 111 is taken if it is still undone. The table is searched in its
  // written order. When nothing fits, NUMACTIONS lets the run go on to the end.
  const auto stage =
      std::ranges::find_if(ffstages, [&](int step) { return !p.actiondone[step] && step > p.NextStep(); });
  ffstopat = stage == ffstages.end() ? AC::NUMACTIONS : *stage;
  fastforward = true;
}

void AutoSolver::PerformNextAction() {
  Progress& p = gc_.progress;
  if (p.hintmeter < 1) gc_.meters._SetHintLevel(kAlmostFull);
  // This must come before ACTION is indexed, because NUMACTIONS is one past the last step.
  if (p.NextStep() == AC::NUMACTIONS) return;
  const AC::WalkthroughStep& step = AC::ACTION[p.NextStep()];
  // Everything called below reads this flag to leave out its animations and waiting, so it has to
  // be set first.
  gc_.skipping = true;
  gc_.inventory.DropInvObj();

  if (step.location != p.curloc) {
    gc_.closeup.CloseClUp();
    gc_.GoTo(step.location);
  } else if (step.closeup != p.curclup) {
    // A step outside closeups has a negative closeup, and then closing the open one is the whole
    // of this call's work.
    gc_.closeup.CloseClUp();
    if (step.closeup >= 0) gc_.closeup.Open(step.closeup);
  } else if (step.kind == AC::StepKind::Minigame) {
    gc_.Enter(SS_MINIGAME, kSolveAtOnce);
  } else if (step.kind == AC::StepKind::Use) {
    Use(step.item, step.detail);
  } else if (step.detail >= 0) {
    Click(step.detail);
  }
}

// The detail is a row of the closeup table while a closeup is open and of the location table
// otherwise. PerformNextAction gets here only once the open closeup matches the step.
void AutoSolver::Click(int detail) {
  Progress& p = gc_.progress;
  const DetailType type = p.curclup >= 0 ? CD::CLUPDETS[detail].type : LD::LOCDETS[detail].type;
  const int parameter = p.curclup >= 0 ? CD::CLUPDETS[detail].parameter : LD::LOCDETS[detail].parameter;
  if (type == DetailType::Take) {
    gc_.cursor.SetPointer(kCursorBusy);
    gc_.Award(parameter);
  } else if (type == DetailType::Talk) {
    HandleConversation(gc_, parameter);
  } else if (type == DetailType::Scene) {
    // The scene is not played: its object is handed over and the phase machine is entered at the
    // point where it marks the step. CloseEntry and that phase both read curhos, so it is set
    // first.
    p.curhos = parameter;
    gc_.inventory.AddInvObj(HOS::HOSOBJ[parameter]);
    gc_.hidden_objects.CloseEntry();
    gc_.sparkles.Stop();
    gc_.Enter(SS_INITHOS, HiddenObjectScene::kMarkDone);
  } else if (IsExit(type) && parameter < 0) {
    gc_.StartAction(-parameter);
  } else if (IsExit(type)) {
    // GoTo passes by Walk in the exit code, which marks this step on the way from the pit to the
    // factory hall.
    if (p.curloc == Place::Pit) p.actiondone[AC::AC_CLICK_172] = true;
    gc_.GoTo(parameter);
  }
}

void AutoSolver::Use(int item, int detail) {
  Inventory& inventory = gc_.inventory;
  const int entry = _IsInventoryItemNewspaper(item) ? inventory.NewspaperEntry() : inventory.InvObjInd(item);
  // The order of the tests matters: a missing item gives a negative entry, which must not index
  // Inv, and the action is tried only with the item selected.
  if (entry >= 0 && inventory.Select(gc_.progress.Inv[entry]) && CheckForAction(gc_, item, detail)) return;
  inventory.DropInvObj();
  gc_.messages.ShowWrongUse();
}

}  // namespace game
