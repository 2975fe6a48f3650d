// Naming what is on the screen, and the detours.
#include "playthrough/photographer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scenes.h"
#include "engine/ui/label.h"
#include "harness/aim.h"
#include "harness/hands.h"
#include "interface/map/navigation_map.h"
#include "playthrough/sight.h"

namespace playthrough {
namespace {

using namespace world;
using engine::Object;
using engine::Scenes;
using harness::Hands;

// A picture waits this long for fades and windows to come to rest.
constexpr double kSettlingTime = 0.35;
// Whole scenes take longer to come to rest than windows; the time is also waited after a button is
// pressed.
constexpr double kSceneSettlingTime = 1.7;
constexpr int kLiftScript = 518, kLiftMoving = 6;

// Gives the label's key with an underscore in front, ready to be appended. A missing object, one
// without a label, or an empty key adds nothing.
std::string KeyOf(const Object* text) {
  const auto* label = text ? text->Get<engine::Label>() : nullptr;
  return label && !label->key().empty() ? "_" + label->key() : "";
}

std::string SubjectInSequence(const game::GameController& gc) {
  if (const Object* line = Hands::FindControl("Dialogue/Text")) return "line" + KeyOf(line);
  // The first message and the later state get separate names, phone_0 and phone_1. Until a click
  // is awaited this falls through and gives no name.
  if (gc.ss == game::SS_SMS && AsksForClick()) return fmt::format("phone_{}", gc.progress.sms1shown ? 1 : 0);
  if (gc.ss != game::SS_ACTION) return "";
  // While the lift moves, the location itself is the subject, although a script is running.
  if (gc.action == kLiftScript && gc.phase == kLiftMoving) return fmt::format("location_{:03}", gc.progress.curloc);
  return AsksForClick() ? fmt::format("letter_{:03}", gc.action) : "";
}

// The picture's name; empty while there is nothing worth one.
std::string Subject() {
  // A dialog comes first because it names the picture whatever lies beneath it.
  if (const Object* dialog = OpenDialog()) {
    if (dialog->Get<interface::NavigationMap>()) {
      // The step is rounded down to a multiple of 25, so step 60 gives 050 and the map gets a new
      // picture every 25 steps.
      return fmt::format("map_{}_{:03}", dialog->name(), Game().progress.NextStep() / 25 * 25);
    }
    return "dialog_" + dialog->name() + KeyOf(dialog->Find("Text"));
  }
  const std::string scene = Scenes::ActiveName();
  if (Hands::FindControl("MoreGamesScreen")) return "menu_MoreGames";
  if (scene != "Game") return scene.empty() ? "" : "menu_" + scene;
  if (!InGame() || IsZoomedIn()) return "";

  const game::GameController& gc = Game();
  const game::Progress& p = gc.progress;
  // Below this the game is at rest, and the innermost view wins: a scene before a closeup, and a
  // closeup before the location.
  if (!AtRest()) return SubjectInSequence(gc);
  if (p.curhos >= 0) return fmt::format("scene_{:02}", p.curhos);
  if (p.curclup >= 0) return fmt::format("closeup_{:02}", p.curclup);
  return fmt::format("location_{:03}", p.curloc);
}

// A location with a minigame has a second picture, once its board can be played.
std::string BoardSubject() {
  const game::GameController& gc = Game();
  // The index is checked first, because it is negative when there is no minigame here.
  const bool playable = gc.curmg >= 0 && gc.progress.mg_solvable[gc.curmg] && !gc.minigames.IsFinished(gc.curmg);
  // The first two minigames do not count as playable until the hint button offers to skip them.
  const bool waits_for_coin = (gc.curmg == 0 || gc.curmg == 1) && !HintButtonSkips();
  return playable && !waits_for_coin ? fmt::format("minigame_{:02}", gc.curmg) : "";
}

}  // namespace

// Call this once a frame, since each call adds one frame's time to how long the subject has been
// in view.
void Photographer::Watch(support::App& app) {
  if (folder_.empty()) return;
  std::string subject = Subject();
  // Once the location has its picture, the same view can stand for its minigame's board.
  if (subject.starts_with("location") && taken_.contains(subject)) subject = BoardSubject();
  // A change of subject starts the wait again, so a picture is not taken halfway through a
  // transition.
  in_view_ = subject == subject_ ? in_view_ + app.platform().frameSeconds : 0;
  subject_ = subject;
  const double wait = subject_.starts_with("menu") ? kSceneSettlingTime : kSettlingTime;
  // The name is inserted last, after the wait is over, so a subject seen too briefly can still be
  // taken another time.
  if (!subject_.empty() && in_view_ >= wait && taken_.insert(subject_).second) {
    app.SavePng(folder_ / (subject_ + ".png"));
  }
}

// Presses a control once for each scene and occasion, and tells whether it did.
bool Photographer::Open(support::App& app, std::string_view control, std::string_view occasion) {
  const Object* button = Hands::FindControl(control);
  if (!button || !Hands::CanReach(*button)) return false;
  // Noted only after the control proved reachable, so one that is covered now is tried again
  // later.
  if (!opened_.insert(fmt::format("{} {} {}", Scenes::ActiveName(), control, occasion)).second) return false;
  Hands(app).Press(control);
  app.Run(kSceneSettlingTime);
  return true;
}

void Photographer::LookAtFinishedMenu(support::App& app) {
  if (folder_.empty()) return;
  app.Run(kSceneSettlingTime);
  Open(app, "MoreGamesScreen/Close");
  Open(app, "Play");
}

// Returns true if it pressed something or still waits for a picture, and false when there is no
// detour to make from here.
bool Photographer::LookAround(support::App& app) {
  if (folder_.empty()) return false;
  app.Step();
  // The present subject still lacks its picture, so nothing is pressed that would take it off the
  // screen.
  if (!subject_.empty() && !taken_.contains(subject_)) return true;

  const std::string scene = Scenes::ActiveName();
  if (const Object* dialog = OpenDialog()) return dialog->name() == "InGameMenu" && Open(app, "Settings");
  if (scene == "ExtrasMenu") return Open(app, "Replay");  // refused before the game is finished
  if (scene == "MainMenu") {
    if (Scenes::FindObject("Fader")) return true;  // a dialog opened now would be photographed in the dark
    // The first button that opens ends the chain, so one call makes one detour and later calls go
    // on with the rest.
    return Open(app, "Settings") || Open(app, "ChangePlayer") || Open(app, "Quit") || Open(app, "MoreGames") ||
           Open(app, "Extras");
  }
  if (!AtRest() || IsZoomedIn() || Game().IsInventoryItemSelected() || Game().IsCloseupActive()) return false;

  const game::GameController& gc = Game();
  const game::Progress& p = gc.progress;
  if (gc.IsHogSceneActive()) return false;
  for (const int row : gc.view.curlocdetidx) {
    const LD::LocationDetail& detail = LD::LOCDETS[row];
    if (detail.type != DetailType::Closeup || !p.ldetshow[row]) continue;
    // Closeups that the walkthrough opens are left to it; the detour is for those that the story
    // passes by.
    const bool in_story = std::ranges::count(AC::ACTION, detail.parameter, &AC::WalkthroughStep::closeup) > 0;
    if (in_story || taken_.contains(fmt::format("closeup_{:02}", detail.parameter))) continue;
    Hands(app).Tap(harness::PointOnDetail(gc, row));
    return true;
  }
  // The minigame's number is the occasion, so the button is pressed once for each minigame.
  if (HintButtonSkips() && Open(app, "InfoButton", std::to_string(gc.curmg))) return true;
  if (!gc.IsNavigationMapAvailable(p.curloc)) return false;
  // The menu is opened once, but the map once in each block of 25 steps, the same blocks that name
  // its pictures.
  return Open(app, "MenuButton") || Open(app, "MapButton", std::to_string(p.NextStep() / 25));
}

}  // namespace playthrough
