// The events that play by themselves soon after the player comes into a location.
#include <array>

#include "game/game_controller.h"
#include "game/locations/interactions.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;
using Game = GameController;

// On the instant path an event leaves out its remark or script; these two answer whether it took the frame.
bool Remark(Game& gc, int message) {
  if (!gc.skipping) gc.messages.ShowMsg(message);
  return !gc.skipping;
}

bool Play(Game& gc, Cue cue) {
  if (!gc.skipping) gc.StartAction(cue);
  return !gc.skipping;
}

// The item goes from the bag into the picture.
bool PutDown(Game& gc, int item, int image) {
  gc.inventory.RemoveInvObj(item);
  gc.view.ShowLImg(image);
  if (!gc.skipping) gc.view.LImg(image)->Fade(0, 1, 0.3f);
  return false;
}

// The lantern has lit the dials.
bool PhotoIsDue(const Game& gc) { return gc.progress.lvidshow[20] && gc.HasInventoryItem(Item::Photo); }

struct Arrival {
  int location;
  float delay;  // seconds after arriving; the player cannot act until then
  bool (*due)(const Game&);
  bool (*happen)(Game&);  // true when that ends the frame
};

// clang-format off
constexpr auto kArrivals = std::to_array<Arrival>({
    {Place::HotelFront, 0, [](const Game& gc) { return gc.progress.roomcomment && !gc.progress.sms1shown; },
     [](Game& gc) {
       gc.progress.sms1shown = true;
       gc.progress.locaccessible[Place::LanternStreet] = true;
       gc.progress.actiondone[AC::AC_ENTER_000] = true;
       if (!gc.skipping) gc.phone.Ring(1);
       return !gc.skipping;
     }},
    {Place::LanternStreet, 1, [](const Game& gc) { return !gc.progress.number7comment; },
     [](Game& gc) {
       gc.progress.number7comment = true;
       return Remark(gc, 49);
     }},
    {Place::TobysRoom, 1, [](const Game& gc) { return !gc.progress.roomcomment; },
     [](Game& gc) {
       gc.progress.roomcomment = gc.progress.actiondone[AC::AC_ENTER_013] = true;
       return Remark(gc, 44);
     }},
    {Place::CellarStairs, 0, [](const Game& gc) { return !gc.progress.seenrat; },
     [](Game& gc) {
       gc.progress.seenrat = gc.skipping;  // otherwise the script sets it
       return Play(gc, cue::kRatRears);
     }},
    {Place::Workshop, 1, [](const Game& gc) { return gc.progress.limgshow[18] && !gc.darkcomment; },
     [](Game& gc) {
       gc.darkcomment = true;
       gc.messages.ShowMsg(29);
       return true;
     }},
    {Place::GateLock, 0, PhotoIsDue,
     [](Game& gc) {
       gc.placingphoto = true;
       return false;
     }},
    {Place::GateLock, 0.5f, PhotoIsDue,
     [](Game& gc) {
       gc.StartAction(cue::kPhotoIsProppedUp);
       return true;
     }},
    {Place::Microscope, 0.5f, [](const Game& gc) { return gc.HasInventoryItem(Item::Recipe); },
     [](Game& gc) {
       gc.StartAction(cue::kRecipeIsProppedUp);
       return true;
     }},
    {Place::Pit, 1, [](const Game& gc) { return !gc.progress.ombrelpeaks0done; },
     [](Game& gc) {
       gc.progress.ombrelpeaks0done = true;
       return Play(gc, cue::kPleaInThePit);
     }},
    // The game was closed with the fourth ring saved but the ending not yet begun.
    {Place::FactoryHall, 0, [](const Game& gc) { return gc.progress.cimgshow[42]; },
     [](Game& gc) {
       gc.StartAction(cue::kDayEngineTurns);
       return true;
     }},
    {Place::Keypad, 0, [](const Game& gc) { return gc.HasInventoryItem(Item::LibraryCard); },
     [](Game& gc) { return PutDown(gc, Item::LibraryCard, 199); }},
    {Place::MoonTerrace, 0.5f, [](const Game& gc) { return !gc.progress.moonsoundplayed; },
     [](Game& gc) {
       gc.progress.moonsoundplayed = true;
       if (!gc.skipping) gc.sounds.Play(78);
       return Play(gc, cue::kPleaOnTheTerrace);
     }},
    {Place::DressingRoom, 1,
     [](const Game& gc) { return !gc.progress.divawelcomespoken && gc.HasInventoryItem(Item::MoonLily); },
     [](Game& gc) { return PutDown(gc, Item::MoonLily, 79); }},
    {Place::DressingRoom, 2, [](const Game& gc) { return !gc.progress.divawelcomespoken; },
     [](Game& gc) {
       gc.progress.divawelcomespoken = gc.progress.actiondone[AC::AC_ENTER_099] = true;
       gc.progress.limgshow[103] = false;
       return Play(gc, cue::kDivaWelcomes);
     }},
    {Place::DressingRoom, 1, [](const Game& gc) { return gc.progress.divaneedscream; },
     [](Game& gc) {
       gc.progress.divaneedscream = false;
       return Play(gc, cue::kDivaScreams);
     }},
});
// clang-format on

}  // namespace

bool RunArrivalEvents(GameController& gc) {
  if (gc.IsHogSceneActive()) return false;  // a save may begin in one, where the location's pictures are not loaded
  for (const Arrival& event : kArrivals) {
    if (event.location != gc.progress.curloc || !event.due(gc)) continue;
    if (gc.progress.loctimer < event.delay && !gc.skipping) {
      gc.cursor.SetPointer(kCursorBusy);
      return true;
    }
    if (event.happen(gc)) return true;
  }
  return false;
}

}  // namespace game
