// The automatic player's way through the logos, menus, videos and dialogs.
#include <array>
#include <cstddef>
#include <limits>

#include <fmt/core.h>

#include "engine/find.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "interface/hud/availability.h"
#include "interface/map/map_element.h"
#include "interface/map/navigation_map.h"
#include "playthrough/player.h"
#include "playthrough/sight.h"

namespace playthrough {
namespace {

using engine::Object;
using engine::Scenes;
using harness::Hands;

// Longer than a window takes to come or go, and than a scene takes to fade.
constexpr double kWindowTime = 0.4;
// Limit for Play to show an effect and for the intro to follow Start.
constexpr double kFadeTime = 2;
// Limit for a scene that is left to end by itself, or that has just been skipped.
constexpr double kLongestVideo = 60;

}  // namespace

void Player::PassFrontEnd() {
  const std::string scene = Scenes::ActiveName();
  // Compares with the name noted on entry, so any change of scene counts as having got past.
  const auto left = [&] { return Scenes::ActiveName() != scene; };
  intent_ = "getting past " + scene;
  // Nothing can be pressed here; the player lets a frame go by and looks again.
  if (scene.empty() || scene == "Game" || scene == "PublisherLogo") return app_.Step();

  if (scene == "MainMenu") {
    // This window lies over the menu, so Play has to wait for the next act.
    if (Hands::FindControl("MoreGamesScreen")) return Answer("MoreGamesScreen/Close");
    hands_.Press("Play");
    // Play either changes the scene or brings up a dialog. Only the choice of difficulty is
    // handled at once; other dialogs wait for AnswerDialog in the next act.
    if (!app_.RunUntil([&] { return left() || OpenDialog(); }, kFadeTime)) throw Fault("Play does nothing");
    if (Hands::FindControl("DifficultyDialog")) ChooseDifficulty();
    return;
  }
  if (scene == "ExtrasMenu") {
    hands_.Press("Back");
  } else if (dice_.OneIn(2) && !app_.RunUntil(left, dice_.Between(2.2f, 5))) {
    // Reached when the scene has outlasted a patience of 2.2 to 5 seconds. In the other half of
    // the cases nothing is pressed and the scene plays to its end.
    Hands::FindControl("Skip") ? hands_.Press("Skip") : hands_.TapScreen(engine::Screen::Size() / 2.f);
  }
  if (!app_.RunUntil(left, kLongestVideo)) throw Fault("the scene does not end");
}

void Player::Answer(std::string_view control) {
  hands_.Press(control);
  // Gives the window time to go, or its successor time to come, before the caller looks for
  // controls.
  app_.Run(kWindowTime);
}

void Player::AnswerDialog(const Object& dialog) {
  // Name and ticket are taken while the dialog surely exists. It may vanish during the wait below,
  // after which only the ticket can tell.
  const std::string name = dialog.name();
  const engine::Ticket ticket = dialog.ticket();
  intent_ = "answering " + name;
  // It may be closing already, or have another open over it.
  if (app_.RunUntil([&] { return !ticket.valid() || OpenDialog() != &dialog; }, kWindowTime)) return;

  if (dialog.Get<interface::NavigationMap>()) return ChoosePlaceOnMap();
  // The name alone does not decide: any other YesNoDialog falls through to the list below and is
  // declined.
  const bool offers_tutorial = InGame() && Game().ss == game::SS_TUTORIAL && name == "YesNoDialog";
  if (offers_tutorial) return Answer("Yes");
  if (name == "RestartDialog") {
    Answer("Yes");
    return ChooseDifficulty();
  }
  // The first control found wins, so the order is one of preference.
  for (const std::string_view control : {"Resume", "Ok", "No", "Cancel"}) {
    if (Hands::FindControl(control)) return Answer(control);
  }
  throw Fault("the dialog has no way out");
}

void Player::ChooseDifficulty() {
  constexpr std::array kLevels = {"Casual", "Normal", "Hard"};
  // The difficulty is an index from 0 to 2; anything else makes at() throw.
  Answer(kLevels.at(options_.difficulty));
  hands_.Press("Start");
  if (!app_.RunUntil([] { return Scenes::ActiveName() == "Intro"; }, kFadeTime)) throw Fault("no new game starts");
}

// The place from which the walk is shortest.
void Player::ChoosePlaceOnMap() {
  const game::Progress& p = Game().progress;
  const std::optional<int> step = CurrentStep();
  if (!step) return Answer("Close");
  const auto walk_from = [&](int location) {
    const auto route = Route(p, location, world::AC::ACTION[*step].location);
    // No route counts as the longest walk, so such a place never beats one with a way.
    return route ? route->size() : std::numeric_limits<std::size_t>::max();
  };
  engine::Handle<interface::MapElement> best;
  for (const auto& place : engine::FindAll<interface::MapElement>()) {
    // Measured against the best place so far, or the player's own at first. With a walk of 4 from
    // here and places at 5, 3 and 3, the first 3 is chosen; if none is nearer, the map is closed.
    const bool nearer = walk_from(place->locationIndex) < walk_from(best ? best->locationIndex : p.curloc);
    if (nearer && interface::IsAvailable(place->object())) best = place;
  }
  if (!best || !AtRest() || p.curclup >= 0) return Answer("Close");

  // Copied before the press, since the map's elements need not outlive it.
  const int location = best->locationIndex;
  intent_ = fmt::format("travelling to location {} by the map", location);
  hands_.Press(best->object());
  if (p.curloc != location) throw Fault("the map does not lead there");
}

}  // namespace playthrough
