// The automatic player as one who has lost the thread, and trusts the hints to find it again.
#include <utility>

#include <fmt/core.h>

#include "harness/aim.h"
#include "playthrough/player.h"
#include "playthrough/sight.h"

namespace playthrough {
namespace {

using engine::Vec2;

// More than the longest walk through the town.
constexpr int kMostHints = 40;
constexpr double kLongestRefill = 95;
constexpr float kIdleFrame = 0.1f;
constexpr int kHintButtonLesson = 7;
constexpr Vec2 kBelowTeleporter(0, 50);

// Its arrows take the hints' place.
bool TutorialLeads(const game::Progress& p) {
  return p.tutorialon && p.curtutmsg >= 0 && p.curtutmsg != kHintButtonLesson;
}

}  // namespace

void Player::AskTheWay() { hints_left_ = kMostHints; }

void Player::FollowHint(int step) {
  const game::GameController& gc = Game();
  const game::Progress& p = gc.progress;
  intent_ = fmt::format("following the hints to step {}", step);
  if (gc.hidden_objects.collectinghobjects) return app_.Step();
  if (TutorialLeads(p)) {
    if (step > world::AC::AC_USE_001_047) throw Fault("the tutorial withholds the hints after its last lesson");
    hints_left_ = 0;
    return;
  }
  const Task task = TaskOf(gc, step);
  if (p.curclup >= 0 && p.curclup != task.closeup) return LeaveCloseup();
  if (--hints_left_ == 0) throw Fault("the hints lead round in a circle");

  AskForHint();
  if (p.hintfull) {
    if (!gc.hints._locationHintActive) throw Fault("the hint fails");
    if (gc.GetHintLocationIndex() != task.location) throw Fault("the hint leads to another location");
    // A far place is shown on the map, which the player may use or close.
    if (OpenDialog() && dice_.OneIn(2)) return;
    if (OpenDialog()) Answer("Close");
    return FollowArrow();
  }
  hints_left_ = 0;
  if (p.curhos >= 0 || task.kind == world::AC::StepKind::Minigame) return;
  if (p.curclup != task.closeup || !harness::DetailHolds(gc, task.detail, gc.hints.MarkerPosition())) {
    throw Fault("the hint marks the wrong spot");
  }
}

void Player::AskForHint() {
  // Long frames shorten the wait for the meter, and are what a slow machine gives the game.
  const float frame = std::exchange(app_.platform().frameSeconds, kIdleFrame);
  const bool full = app_.RunUntil([] { return Game().progress.hintfull; }, kLongestRefill);
  app_.platform().frameSeconds = frame;
  if (!full) throw Fault("the hint meter does not fill");
  app_.Step();
  // A request that was made too early has been served just now.
  if (!Game().progress.hintfull || OpenDialog()) return;
  hands_.UsesTouch() || dice_.OneIn(2) ? hands_.Press("HintButton") : app_.Press(engine::Key::F1);
  app_.Step();
}

void Player::FollowArrow() {
  const game::GameController& gc = Game();
  if (!gc.hints.spHintDir->isEnabled()) return Leave(kBack);
  for (const Vec2 point : {gc.hints.MarkerPosition(), gc.hints.MarkerPosition() - kBelowTeleporter}) {
    const int exit = harness::DetailAt(gc, point);
    if (exit >= 0 && Destination(gc.progress, exit) >= 0) return Leave(exit);
  }
  throw Fault("the hint's arrow points at no open exit");
}

}  // namespace playthrough
