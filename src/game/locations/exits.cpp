// Walking on through an exit, and back.
#include <array>
#include <span>

#include "engine/log.h"
#include "game/game_controller.h"
#include "game/locations/interactions.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;

// The meaning of the value depends on the table: a sound number in kEntrySounds, a message number
// in kLockedRemarks.
struct ByLocation {
  int location;
  int value;
};

// Heard on walking into each location.
// clang-format off
constexpr auto kEntrySounds = std::to_array<ByLocation>({
    {Place::RavenLane,        86},
    {Place::LanternStreet,    87},
    {Place::HotelLobby,       47},
    {Place::Reception,        88},
    {Place::HotelCorridor,    75},
    {Place::FactoryYard,      90},
    {Place::Watermill,        89},
    {Place::Towpath,          61},
    {Place::DynamoRoom,       91},
    {Place::MazeEntrance,     93},
    {Place::TobysRoom,        92},
    {Place::FairGate,         93},
    {Place::Crossroads,       94},
    {Place::Fairground,       87},
    {Place::TicketBooth,      89},
    {Place::LumleyHouse,      95},
    {Place::Boathouse,        99},
    {Place::SunWalk,          97},
    {Place::ChurchyardGate,  101},
    {Place::Pinboard,        102},
    {Place::Park,            103},
    {Place::Jetty,            99},
    {Place::GreatGate,        97},
    {Place::StarShrine,       97},
    {Place::SunShrine,        90},
    {Place::TopiaryWalk,      90},
    {Place::MazeFountain,     97},
    {Place::MoonWalk,         97},
    {Place::GhostTrain,      100},
    {Place::GhostCrypt,       64},
    {Place::GhostGallery,     64},
    {Place::MoonShrine,       97},
    {Place::GhostTrainWorks,  87},
    {Place::NumberSeven,     108},
    {Place::LumleyHall,      109},
    {Place::MoleGame,        110},
    {Place::Cellar,           69},
    {Place::SundialCourt,     90},
    {Place::CellarStairs,    111},
    {Place::ChainChamber,     64},
    {Place::ClawCrane,       112},
    {Place::Gazebo,           97},
    {Place::Workshop,        113},
    {Place::GhostMaze,       114},
    {Place::Nursery,         114},
    {Place::StarWalk,         90},
    {Place::Churchyard,       87},
    {Place::Chapel,           87},
    {Place::GateLock,         86},
});
// clang-format on

// Said at the way into a location that is not accessible.
constexpr auto kLockedRemarks = std::to_array<ByLocation>({
    {Place::RavenLane, 3},
    {Place::LanternStreet, 3},
    {Place::HotelCorridor, 4},
    {Place::DynamoRoom, 0},
    {Place::FairGate, 48},
    {Place::Crossroads, 48},
    {Place::Fairground, 1},
    {Place::Cellar, 70},
    {Place::FactoryHall, 102},
});

// While the image shows there is something that must not be left behind.
struct Unfinished {
  int location;
  // Index into limgshow.
  int image;
  int message;
};

// WalkBack takes the first row that fits, so the order decides which remark is heard. In the
// ticket booth message 18 goes before 19 when both images show.
constexpr auto kUnfinished = std::to_array<Unfinished>({
    {Place::Reception, 45, 47},
    {Place::TobysRoom, 16, 27},
    {Place::TobysRoom, 24, 27},
    {Place::TicketBooth, 6, 18},
    {Place::TicketBooth, 7, 19},
    {Place::MoleGame, 8, 21},
});

// A location without a row gives -1. Zero is a real value, as the dynamo room's remark shows, so
// callers must test for at least 0 and not for nonzero.
int LookUp(std::span<const ByLocation> table, int location) {
  for (const ByLocation& row : table) {
    if (row.location == location) return row.value;
  }
  return -1;
}

// The target is taken as reachable: the accessibility test is WalkThroughExit's work. Some targets
// are entered through a script, the others directly by GoTo.
void Walk(GameController& gc, int target) {
  Progress& p = gc.progress;
  // This has to stand before curloc changes, as it asks where the player is coming from.
  if (p.curloc == Place::Pit && target == Place::FactoryHall) p.actiondone[AC::AC_CLICK_172] = true;
  p.curloc = target;  // also for the scripts below, which enter it when they are done
  gc.cursor.SetPointer(kCursorBusy);
  if (const int sound = LookUp(kEntrySounds, target); sound >= 0) gc.sounds.Play(sound);

  // The factory yard is entered by its script every time. Lumley Hall's plays once, its flag being
  // set here before the start. The factory hall's plays for as long as seenfactory is unset, and
  // that flag is only read here.
  if (target == Place::FactoryYard) {
    gc.StartAction(cue::kThroughTheGreatGate);
  } else if (target == Place::LumleyHall && !p.ombrel1played) {
    p.ombrel1played = true;
    gc.StartAction(cue::kIntoLumleyHouse);
  } else if (target == Place::FactoryHall && !p.seenfactory) {
    gc.StartAction(cue::kIntoTheFactory);
  } else {
    gc.GoTo(target);
  }
}

}  // namespace

// The target comes from acparam. Scripted exits and the lift are settled first, so neither depends
// on locaccessible; then comes the ordinary walk, and what is left is refused.
void WalkThroughExit(GameController& gc) {
  Progress& p = gc.progress;
  const int target = gc.acparam;
  // A negative parameter is the number of a script with its sign turned: -12 starts cue 12. It
  // must be dealt with before target is used as an index.
  if (target < 0) return gc.StartAction(-target);
  if (p.curloc == Place::Surgery && target == Place::Laboratory) return gc.StartAction(cue::kLiftRide);
  if (p.locaccessible[target]) return Walk(gc, target);

  // Both steps being done means the hall should be open already. The flag is mended here, and the
  // next try passes the accessibility test above.
  if (target == Place::FactoryHall && p.actiondone[AC::AC_TAKE_047] && p.actiondone[AC::AC_USE_051_171]) {
    engine::log::Warning(
        "Detected blocked game state, toy was already picked up and given to the boy, but player is back in "
        "underground, which should not be possible... unblocking...");
    p.locaccessible[target] = true;
  }
  LocInaccessible(gc);
}

// Answers for the target still held in acparam. The dressing room has a script in place of a
// remark, and a location with neither is refused in silence.
void LocInaccessible(GameController& gc) {
  if (gc.acparam == Place::DressingRoom) return gc.StartAction(cue::kBodyguardBarsTheDoor);
  // After the remark in Toby's room, the way to Raven Lane is refused with message 46 in place of
  // the 3 from the table.
  const bool checked_in = gc.acparam == Place::RavenLane && gc.progress.roomcomment;
  const int message = checked_in ? 46 : LookUp(kLockedRemarks, gc.acparam);
  if (message >= 0) gc.messages.ShowMsg(message);
}

// The checks run from silent refusals to spoken ones, and the first that applies ends the call.
// Only when none does is the player moved.
void WalkBack(GameController& gc) {
  const Progress& p = gc.progress;
  // A negative entry means that the location has no way back. The value is used as a target below,
  // so this must be ruled out first.
  if (LOC::LOCBACK[p.curloc] < 0) return;
  // The tutorial keeps the player at the desk from the bell to the bank card.
  if (p.curloc == Place::Reception && p.curtutmsg >= kLessonBell && p.curtutmsg <= kLessonOfferCard) return;
  // roomcomment is set on the first arrival in Toby's room, so the player cannot turn back from
  // the lobby before having been there.
  if (p.curloc == Place::HotelLobby && !p.roomcomment) return gc.messages.ShowMsg(41);
  for (const Unfinished& row : kUnfinished) {
    if (row.location == p.curloc && p.limgshow[row.image]) return gc.messages.ShowMsg(row.message);
  }
  if (p.curloc == Place::Laboratory) {
    // The level is set before the script starts. The ride down from the surgery starts the same
    // cue from WalkThroughExit without touching it.
    gc.elevatorlevel = -1;
    gc.StartAction(cue::kLiftRide);
  } else {
    // Going back uses GoTo and not Walk, so there is no entry sound, no entry script and no
    // accessibility test.
    gc.GoTo(LOC::LOCBACK[p.curloc]);
  }
}

}  // namespace game
