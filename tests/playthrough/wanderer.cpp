// The random inputs.
#include "playthrough/wanderer.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/find.h"
#include "engine/screen.h"
#include "engine/ui/controls.h"
#include "game/minigames/claw_crane.h"
#include "game/minigames/coffee_machine.h"
#include "game/minigames/ghost_maze.h"
#include "harness/aim.h"
#include "harness/minigame_player.h"
#include "playthrough/plan.h"
#include "playthrough/sight.h"

namespace playthrough {
namespace {

using namespace world;
using engine::Key;
using engine::Screen;
using engine::Vec2;
using harness::Hands;

// Makes random gestures, most of them aimed at something that exists so that they have an effect.
// Act waits a little, throws the dice for a whim and runs it; a whim that finds no target falls
// back on a simpler tap. Targets come from the game in design coordinates and pass through
// Hands::ScreenOf before a screen tap, while AnyScreenPoint is in screen coordinates from the
// start. PickErrand makes no input and only proposes a step for the caller to carry out.
constexpr double kPatience = 2;

}  // namespace

void Wanderer::Act() {
  struct Whim {
    void (Wanderer::*act)();
    int weight;
  };
  static constexpr std::array<Whim, 15> kWhims{{
      {&Wanderer::TapAnywhere, 12},
      {&Wanderer::TapTwice, 4},
      {&Wanderer::TapDetail, 20},
      {&Wanderer::TapHiddenObject, 3},
      {&Wanderer::TryItem, 14},
      {&Wanderer::TryItemInView, 5},
      {&Wanderer::MakeMinigameMove, 4},
      {&Wanderer::Drag, 6},
      {&Wanderer::Zoom, 5},
      {&Wanderer::PressBarButton, 10},
      {&Wanderer::PressAnyControl, 4},
      {&Wanderer::PressKey, 6},
      {&Wanderer::Resize, 2},
      {&Wanderer::LookAway, 1},
      {&Wanderer::Idle, 4},
  }};  // the weights make 100

  // Three times in four the input waits, for kPatience at most, until the game can use it.
  // Otherwise it lands at once, perhaps in the middle of a sequence. Running out of patience is no
  // error.
  if (!dice_.OneIn(4)) std::ignore = app_.RunUntil([] { return !InGame() || AtRest() || AsksForClick(); }, kPatience);
  // The game may have been left during the wait, and everything below reads the controller.
  if (!InGame()) return;
  const Whim* whim = kWhims.begin();
  // Each weight is taken off the throw until the rest fits. A throw of 30 loses 12 and then 4, and
  // the remaining 14 is below 20, so TapDetail is chosen. The weights must add up to the 100
  // thrown for, or the search could run past the end of the table.
  for (int throw_ = dice_.Below(100); throw_ >= whim->weight; ++whim) throw_ -= whim->weight;
  try {
    // One time in three an open dialog is ignored, so that other gestures are tried against it as
    // well.
    if (OpenDialog() && !dice_.OneIn(3)) return PressAnyControl();
    if (Game().curmg >= 0 && dice_.OneIn(4)) return MakeMinigameMove();
    (this->*whim->act)();
  } catch (const Fault&) {
    // A Fault is a runtime_error too. Without this earlier handler the next one would swallow it,
    // and a real failure would pass for a missed gesture.
    throw;
  } catch (const std::runtime_error&) {
    // The hands found no way to make the gesture: something covers its target, or the moment for it has passed.
  }
}

std::optional<int> Wanderer::PickErrand() {
  std::vector<int> possible;
  for (int step = 0; step < AC::NUMACTIONS; ++step) {
    if (step != StepInTurn(Game().progress) && LooksPossible(Game(), step)) possible.push_back(step);
  }
  if (possible.empty()) return std::nullopt;
  // Steps were collected in ascending order, so back() is the farthest ahead. With 4, 9 and 30
  // possible, 30 is picked two times in three: half the time directly, and a third of the other
  // half.
  return dice_.OneIn(2) ? possible.back() : dice_.OneOf(possible);
}

Vec2 Wanderer::AnyScreenPoint() { return {dice_.Between(0, Screen::Size().x), dice_.Between(0, Screen::Size().y)}; }

Vec2 Wanderer::AnyDetailPoint() {
  const game::GameController& gc = Game();
  std::vector<int> shown = gc.IsCloseupActive() ? gc.closeup.curclupdetidx : gc.view.curlocdetidx;
  // The list is a copy, so dropping the rows that are not shown leaves the game's own list alone.
  std::erase_if(shown, [&](int row) { return !harness::DetailIsShown(gc, row); });
  if (shown.empty()) return Hands::DesignOf(AnyScreenPoint());
  const int row = dice_.OneOf(shown);
  return gc.IsCloseupActive() ? gc.closeup.DetailCentre(row) : gc.view.DetailCentre(row);
}

void Wanderer::TapAnywhere() {
  // Only a mouse has a right button. With touch this is always a plain tap.
  if (hands_.UsesTouch() || !dice_.OneIn(6)) return hands_.TapScreen(AnyScreenPoint());
  app_.Click(AnyScreenPoint(), engine::kRightButton);
}

void Wanderer::TapTwice() {
  // The point is fixed before the first tap, so the second hits the same spot even if the view has
  // changed in between.
  const Vec2 point = Hands::ScreenOf(AnyDetailPoint());
  hands_.UsesTouch() ? app_.Tap(point) : app_.Click(point);
  app_.Step(dice_.Below(12));
  hands_.TapScreen(point);
}

void Wanderer::TapDetail() { hands_.TapScreen(Hands::ScreenOf(AnyDetailPoint())); }

// Listed or not.
void Wanderer::TapHiddenObject() {
  // Not every slot need have a sprite; an empty one becomes a tap anywhere.
  const media::Sprite object = Game().hidden_objects.HiddenSprite(dice_.Below(HOS::MAXHO));
  if (!object) return TapAnywhere();
  hands_.TapScreen(Hands::ScreenOf(object->m_Pos + Vec2(object->m_Width, object->m_Height) / 2.f));
}

void Wanderer::UseOn(int item, Vec2 design) {
  // Items are tried only in the normal sub-state, with no dialog or hidden-object scene in the
  // way.
  if (OpenDialog() || Game().IsHogSceneActive() || Game().ss != game::SS_NORMAL) return TapDetail();
  if (hands_.UsesTouch() && dice_.OneIn(2)) return hands_.DragItem(item, design);
  hands_.TapItem(item);
  // One time in five the item is picked up and left in hand, so that later inputs meet a held
  // item.
  if (!dice_.OneIn(5)) hands_.Tap(design);
}

void Wanderer::TryItem() {
  const game::Progress& p = Game().progress;
  if (p.numinvobjs == 0) return TapDetail();
  const int item = p.Inv[dice_.Below(p.numinvobjs)];
  UseOn(item, AnyDetailPoint());
}

// An item that belongs somewhere in this view, whether its time has come or not.
void Wanderer::TryItemInView() {
  const game::Progress& p = Game().progress;
  std::vector<int> items;
  for (const AC::WalkthroughStep& step : AC::ACTION) {
    // A negative item marks a step that needs none. An item that serves several steps here is
    // listed once for each, which makes it likelier to be drawn.
    if (step.location == p.curloc && step.item >= 0 && Game().HasInventoryItem(step.item)) items.push_back(step.item);
  }
  if (items.empty()) return TryItem();
  const int item = dice_.OneOf(items);
  UseOn(item, AnyDetailPoint());
}

// Boards lie in the middle of the picture. Three can be lost, but only by their own small buttons.
Vec2 Wanderer::AnyBoardPoint() {
  const auto any = [this](const auto& buttons) { return dice_.OneOf(buttons).centre(); };
  switch (Game().curmg) {
    case game::ClawCrane::kNumber:
      return dice_.OneIn(4) ? MG::MG1_GRABBUTTON.centre() : any(MG::MG1_BUTTONS);
    case game::CoffeeMachine::kNumber:
      // The second throw happens only when the first fails, so sugar, milk and coffee each get a
      // third: 1/3, then 2/3 times 1/2, then the same again.
      return dice_.OneIn(3) ? any(MG::MG8_SUGARCORS) : dice_.OneIn(2) ? any(MG::MG8_MILKCORS) : any(MG::MG8_COFFEECORS);
    case game::GhostMaze::kNumber:
      return any(MG::MG21_BUTTONS);
    default:
      return {dice_.Between(150, 900), dice_.Between(60, 570)};
  }
}

void Wanderer::MakeMinigameMove() {
  const int mg = Game().curmg;
  if (mg < 0 || !AtRest() || OpenDialog()) return TapDetail();
  const bool can_start = Game().progress.mg_solvable[mg] && !Game().minigames.IsFinished(mg);
  if (can_start && dice_.OneIn(2)) harness::MinigamePlayer(app_).StartRound();
  // Makes 1 to 16 taps, since zero still passes the test. A tap may leave the minigame or the game
  // itself, so both are checked before each one, InGame first because Game needs it.
  for (int taps = dice_.Below(16); taps >= 0 && InGame() && Game().curmg == mg; --taps) {
    hands_.TapScreen(Hands::ScreenOf(AnyBoardPoint()));
    app_.Step(dice_.Below(20));
  }
}

void Wanderer::Drag() {
  const Vec2 from = AnyScreenPoint();
  const Vec2 to = AnyScreenPoint();
  hands_.DragScreen(from, to, 2 + dice_.Below(40));
}

void Wanderer::Zoom() {
  const Vec2 middle = AnyScreenPoint();
  if (hands_.UsesTouch()) {
    const float from = dice_.Between(0.05f, 0.2f) * Screen::Size().x;
    // The fingers start 5 to 20 percent of the screen width apart and end at 0 to 50 percent, so
    // the pinch may go either way.
    return hands_.Pinch(middle, from, dice_.Between(0, 0.5f) * Screen::Size().x);
  }
  app_.MoveMouse(middle);
  app_.Scroll(dice_.Between(-1, 3));
}

void Wanderer::PressIfReachable(const engine::Object* control) {
  hands_.TapScreen(control && Hands::CanReach(*control) ? Hands::ScreenOf(*control) : AnyScreenPoint());
}

void Wanderer::PressBarButton() {
  // Repeated names are weights: BackButton comes up three times in ten, MapButton twice.
  constexpr std::array kButtons = {"BackButton", "BackButton", "BackButton", "HintButton", "MapButton",
                                   "MapButton",  "MenuButton", "InfoButton", "BagButton",  "BackStrip"};
  PressIfReachable(Hands::FindControl(dice_.OneOf(kButtons)));
}

void Wanderer::PressAnyControl() {
  auto controls = engine::FindAll<engine::Control>();
  // Covered controls are dropped first. If none is left, the null pointer makes PressIfReachable
  // tap anywhere instead.
  std::erase_if(controls, [](const auto& control) { return !Hands::CanReach(control->object()); });
  PressIfReachable(controls.empty() ? nullptr : &dice_.OneOf(controls)->object());
}

void Wanderer::PressKey() {
  constexpr std::array kKeys = {Key::Escape, Key::Escape, Key::Escape, Key::F1,  Key::F2, Key::Space,
                                Key::Return, Key::F7,     Key::F10,    Key::F12, Key::N,  Key::F};
  // Asking to quit is one input among the others, so a start may end here at any moment.
  dice_.OneIn(15) ? app_.RequestQuit() : app_.Press(dice_.OneOf(kKeys));
}

// A window takes any shape; a phone or tablet can only be turned over.
void Wanderer::Resize() {
  engine::ScreenInfo& screen = app_.platform().device.screen;
  if (hands_.UsesTouch()) {
    // Turning the device over swaps the left and right margins. On a width of 1000 with a safe
    // area from 80 to 980, the new x is 1000 - 980 = 20.
    screen.safeArea.x = static_cast<float>(screen.width) - screen.safeArea.max().x;
  } else {
    screen.width = 640 + dice_.Below(2000);
    screen.height = 480 + dice_.Below(1000);
    screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  }
  app_.Step();
}

void Wanderer::LookAway() {
  const auto tell = dice_.OneIn(2) ? &support::App::SetFocus : &support::App::SetPaused;
  // The two setters have opposite senses: away means focus false but paused true. The second call
  // passes the reverse, so the application always comes back.
  const bool away = tell == &support::App::SetPaused;
  (app_.*tell)(away);
  app_.Step(dice_.Below(30));
  (app_.*tell)(!away);
}

void Wanderer::Idle() {
  app_.Run(dice_.Between(0, 3));
  app_.Draw();
}

}  // namespace playthrough
