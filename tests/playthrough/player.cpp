// The automatic player's decisions inside the game.
#include "playthrough/player.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/find.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "harness/aim.h"
#include "harness/minigame_player.h"
#include "interface/hud/hog_label.h"
#include "playthrough/sight.h"

namespace playthrough {
namespace {

using namespace world;
using engine::Key;
using engine::Vec2;

// In the picture's coordinates; ScreenOf converts it before a tap or click.
constexpr Vec2 kMiddleOfPicture(512, 300);
constexpr double kMoment = 0.25;
constexpr double kLongestSequence = 120;
// Enough for the location loop to start whatever it is going to start.
constexpr int kQuietFrames = 3;
// Bounds TidyUp, which would otherwise go on for as long as Tidy finds something to do.
constexpr int kMostTidyingActs = 200;
// Visits to the errand's spot before CurrentStep returns to the story.
constexpr int kErrandTries = 3;

}  // namespace

void Player::Act() {
  // Tidying comes first because Advance counts on a game at rest with no dialog in the way. Only
  // one of the two happens per call.
  Attempt([this] {
    if (!Tidy()) Advance();
  });
}

// A dialog or a change of place that an earlier input set off may come between the hand and its target.
void Player::Attempt(const std::function<void()>& gesture) {
  // The location is read only inside the game; -1 stands for everywhere else.
  const auto whereabouts = [] {
    return std::pair(engine::Scenes::ActiveName(), InGame() ? Game().progress.curloc : -1);
  };
  const engine::Handle<engine::Object> dialog = OpenDialog();
  const auto before = whereabouts();
  try {
    gesture();
  } catch (const Fault&) {
    // A Fault is a verdict on the game, so it passes even if the place changed meanwhile. This
    // clause has to stay ahead of the general one.
    throw;
  } catch (const std::exception&) {
    // Only a dialog that was not open before counts as an interruption, or a new scene or
    // location. A dialog that merely closed does not excuse the failure.
    const bool interrupted = (OpenDialog() && OpenDialog() != dialog.get()) || whereabouts() != before;
    if (!interrupted) throw;
  }
}

void Player::Advance() {
  const std::optional<int> step = CurrentStep();
  if (!step) {
    intent_ = "waiting for the ending";
    return app_.Run(kMoment);
  }
  if (IsAskingTheWay() && !HintButtonSkips()) return FollowHint(*step);
  // CurrentStep passes over an errand that is done, impossible or out of tries, but cannot clear
  // it. With errand 30 spent and step 12 in turn, the two differ and the errand is dropped here.
  if (!IsAskingTheWay() && step != errand_) errand_.reset();
  Pursue(*step);
}

void Player::TidyUp() {
  bool tidy = false;
  for (int acts = 0; !tidy; ++acts) {
    if (acts == kMostTidyingActs) throw Fault("the game cannot be brought to rest");
    // An interrupted attempt leaves the flag false, so the loop simply tries again.
    Attempt([&] { tidy = !Tidy(); });
  }
}

void Player::RunErrand(int step) {
  // Whether the step is possible is not checked here but in CurrentStep, each time that it is
  // asked.
  errand_ = step;
  tries_left_ = kErrandTries;
}

std::optional<int> Player::CurrentStep() const {
  // While the player follows hints the errand is suspended, not forgotten, since the hints are
  // checked against the step in turn.
  const bool errand_goes_on = errand_ && !IsAskingTheWay() && tries_left_ > 0 && LooksPossible(Game(), *errand_);
  return errand_goes_on ? errand_ : StepInTurn(Game().progress);
}

bool Player::HasArrived() const {
  if (!AtRest()) return false;
  const std::optional<int> step = CurrentStep();
  if (!step) return false;
  const Task task = TaskOf(Game(), *step);
  const game::Progress& p = Game().progress;
  // A step of a hidden object scene needs that scene to be active, and any other step needs it not
  // to be.
  const bool in_scene = std::ranges::count(AC::kSceneSteps, *step) > 0;
  return task.location == p.curloc && task.closeup == p.curclup && in_scene == Game().IsHogSceneActive();
}

// Does one thing that has to come before the story; false when there is none.
bool Player::Tidy() {
  // Gives a sequence that is about to start the frames to show itself, so that the checks below do
  // not mistake the gap before it for rest.
  if (AtRest()) app_.Step(kQuietFrames);
  // The order matters: dialogs appear inside and outside the game, and the branches after the
  // InGame check read the game's state.
  if (const engine::Object* dialog = OpenDialog()) {
    AnswerDialog(*dialog);
  } else if (!InGame()) {
    PassFrontEnd();
  } else if (!AtRest()) {
    SitThrough();
  } else if (IsZoomedIn()) {
    ZoomOut();
  } else if (Game().IsInventoryItemSelected()) {
    PutItemBack();
  } else if (BoardHoldsPlayer()) {
    harness::MinigamePlayer(app_).Move();
  } else {
    return false;
  }
  return true;
}

void Player::Settle() {
  int quiet = 0;
  const auto needs_player = [&] {
    // One busy check sets the count back to 0, so rest, rest, busy, rest, rest, rest ends the wait
    // only at the sixth.
    quiet = AtRest() ? quiet + 1 : 0;
    return !InGame() || OpenDialog() || AsksForClick() || quiet >= kQuietFrames;
  };
  // Leaving the game, a dialog or a line that wants a click also ends the wait, so callers must
  // look again at where they are.
  if (!app_.RunUntil(needs_player, kLongestSequence)) throw Fault("a sequence does not end");
}

void Player::SitThrough() {
  if (!AsksForClick()) return Settle();
  intent_ = "clicking a line away";
  const auto gone = [] { return !InGame() || !AsksForClick(); };
  // The patience is drawn anew for each line, so some lines pass by themselves and others are cut
  // short.
  if (app_.RunUntil(gone, dice_.Between(0.3f, 4))) return;
  if (harness::Hands::FindControl("Continue") && dice_.OneIn(2)) return hands_.Press("Continue");
  hands_.TapScreen(harness::Hands::ScreenOf(kMiddleOfPicture));
}

void Player::ZoomOut() {
  intent_ = "zooming out";
  const Vec2 screen = engine::Screen::Size();
  // The fingers close from 60 to 10 percent of the screen's width: from 600 to 100 on a screen
  // 1000 wide.
  if (hands_.UsesTouch()) return hands_.Pinch(screen / 2.f, screen.x * 0.6f, screen.x * 0.1f);
  app_.MoveMouse(screen / 2.f);
  app_.Scroll(-3);
}

void Player::PutItemBack() {
  intent_ = "putting the held item back";
  // One that was dragged slips back by itself.
  if (app_.RunUntil([] { return !InGame() || !Game().IsInventoryItemSelected(); }, kMoment)) return;
  if (hands_.UsesTouch()) return hands_.PutItemBack(Game().inventory.HeldItem());
  if (dice_.OneIn(2)) return app_.Press(Key::Escape);
  app_.Click(harness::Hands::ScreenOf(kMiddleOfPicture), engine::kRightButton);
}

void Player::Pursue(int step) {
  // Takes one stage towards the step and returns; the next act reads the state afresh and finds
  // the next stage. Scene, wrong closeup, location and closeup are settled in that order, because
  // each has to be out of the way before the following one.
  const game::Progress& p = Game().progress;
  const Task task = TaskOf(Game(), step);
  intent_ =
      fmt::format("{} {}: item {}, detail {}, closeup {}, location {}", errand_ == step ? "out of turn, step" : "step",
                  step, task.item, task.detail, task.closeup, task.location);
  // Inside a scene only the step that belongs to it can be worked on; for any other the player
  // backs out.
  if (p.curhos >= 0) return AC::kSceneSteps[p.curhos] == step ? SearchScene() : PressBack();
  if (p.curclup >= 0 && p.curclup != task.closeup) return LeaveCloseup();
  if (p.curloc != task.location) return TravelTo(task.location);
  // Also true when both are negative, that is, for a step done in the plain location view.
  if (p.curclup == task.closeup) return Perform(task);

  const int way_in = WayIntoCloseup(p, task.closeup);
  if (way_in < 0) throw Fault("the closeup cannot be opened any more");
  ClickDetail(way_in);
}

void Player::Perform(const Task& task) {
  if (task.item >= 0 && !Game().HasInventoryItem(task.item)) throw Fault("the item is not in the inventory");
  if (task.kind == AC::StepKind::Minigame) return PlayMinigame();
  // Counted even when the visit ends in waiting, so an errand whose spot stays hidden runs out
  // too. Story steps also lower the number, but it is read only for errands, and RunErrand sets it
  // anew.
  --tries_left_;
  // Arriving is a step of its own, and the ghost shows its sword only now and then.
  if (task.detail < 0 || !harness::DetailIsShown(Game(), task.detail)) return app_.Run(kMoment);
  if (task.item >= 0) return Use(task.item, task.detail);
  ClickDetail(task.detail);
}

void Player::ClickDetail(int detail) {
  hands_.Tap(harness::PointOnDetail(Game(), detail));
  // Callers such as Leave compare the location right after this, so the walk must be over by then.
  Settle();
}

void Player::Use(int item, int detail) {
  const Vec2 spot = harness::PointOnDetail(Game(), detail);
  if (hands_.UsesTouch() && dice_.OneIn(2)) {
    hands_.DragItem(item, spot);
  } else {
    hands_.TapItem(item);
    if (Game().inventory.HeldItem() != item) throw Fault("a tap does not take the item in hand");
    hands_.Tap(spot);
  }
  // On an errand a refusal is tolerated, for it has used up one of the tries.
  if (Game().ss == game::SS_NORMAL && Game().HasInventoryItem(item) && !errand_) throw Fault("the item is not taken");
  Settle();
}

void Player::PlayMinigame() {
  hints_left_ = 0;  // on a board the hint button skips
  harness::MinigamePlayer board(app_);
  // Move makes only one move; a board takes as many acts as it needs.
  options_.skip_minigames ? board.Skip() : board.Move();
}

void Player::SearchScene() {
  auto labels = engine::FindAll<interface::HogLabel>();
  std::erase_if(labels, [](const auto& label) { return !label->IsInUse(); });
  if (labels.empty()) return app_.Run(kMoment);  // the last finds are still on their way to the list

  // Of the names that a mystery object goes by, only the plain one lets it be found.
  const auto label = labels.front();
  // Pressing the name is the whole act; a later one looks at the labels again and taps the object.
  if (!label->IsSpecialItemCorrectlyListed()) return hands_.Press(label->object());
  // Scene and object are noted before the tap, so the check afterwards asks about the same pair
  // whatever the tap changes.
  const int scene = Game().progress.curhos;
  const int object = label->AssignedIndex();
  const Vec2 spot = harness::PointOnObject(Game(), object);
  hands_.Tap(spot);
  if (!Game().progress.hofound[scene][object]) {
    throw Fault(fmt::format("a click at ({}, {}) misses object {}", spot.x, spot.y, object));
  }
}

void Player::LeaveCloseup() {
  const game::GameController& gc = Game();
  const int closeup = gc.progress.curclup;
  if (gc.IsBackButtonAvailable(gc.progress.curloc) && dice_.OneIn(2)) {
    PressBack();
  } else {
    const engine::Rect& panel = gc.closeup.rcClUpBG;
    // Aims 60 beside the panel, on the left if there is room. A panel at x 200 is passed at 140;
    // one at x 40 with its right edge at 700, at 760.
    hands_.Tap({panel.x > 100 ? panel.x - 60 : panel.max().x + 60, kMiddleOfPicture.y});
    Settle();
  }
  if (!InGame() || Game().progress.curclup != closeup) return;

  // The cash machine wants its card and notes taken first.
  for (const int row : gc.closeup.curclupdetidx) {
    if (gc.progress.cdetshow[row] && CD::CLUPDETS[row].type == DetailType::Take) return ClickDetail(row);
  }
  throw Fault("the closeup does not close");
}

void Player::TravelTo(int location) {
  const game::Progress& p = Game().progress;
  // Only the first leg is walked. The route is worked out again in the next act, so ways that open
  // or close in between are taken into account.
  const auto route = Route(p, p.curloc, location);
  if (!route) throw Fault("no way leads there");
  const bool map_helps = route->size() > 2 && Game().IsNavigationMapAvailable(p.curloc);
  if (!map_helps || !dice_.OneIn(3)) return Leave(route->front());
  // Opening the map ends the act. The next one meets it as a dialog, and ChoosePlaceOnMap picks
  // the place.
  hands_.UsesTouch() || dice_.OneIn(2) ? hands_.Press("MapButton") : app_.Press(Key::F2);
  if (!OpenDialog()) throw Fault("the map does not open");
}

// Where Nell will not leave something behind, that comes first.
void Player::Leave(int exit) {
  const int here = Game().progress.curloc;
  exit == kBack ? PressBack() : ClickDetail(exit);
  // A new location means success, and a game that is not at rest is left for the next act to
  // judge.
  if (!AtRest() || Game().progress.curloc != here) return;
  if (exit != kBack) throw Fault(fmt::format("exit {} leads nowhere", exit));

  hints_left_ = 0;  // her remark is the hint
  // The errand is given up first, so that the story's own step gets its turn before anything is
  // sought here.
  if (errand_) return errand_.reset();
  // Takes the first step in this location that looks possible, even if the story would come to it
  // later.
  for (int step = 0; step < AC::NUMACTIONS; ++step) {
    if (AC::ACTION[step].location == here && LooksPossible(Game(), step)) return RunErrand(step);
  }
  throw Fault("Back is refused with nothing left to do here");
}

void Player::PressBack() {
  const auto flights_over = [] { return !InGame() || !Game().hidden_objects.collectinghobjects; };
  if (!app_.RunUntil(flights_over)) throw Fault("a found object does not arrive in the list");
  // The wait may have run into a sequence or a dialog, and then the button is no longer the right
  // thing to press.
  if (!AtRest()) return;
  dice_.OneIn(4) ? app_.Press(Key::Escape) : hands_.Press("BackButton");
  Settle();
}

}  // namespace playthrough
