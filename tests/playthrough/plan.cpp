// Choosing steps and finding ways.
#include "playthrough/plan.h"

#include <algorithm>
#include <deque>
#include <map>

#include "world/items.h"
#include "world/places.h"

namespace playthrough {
namespace {

using namespace world;
using game::GameController;
using game::Progress;

// Index into the closeup details, used while the detail that the step names is hidden.
constexpr int kPolisherCoinSlot = 14;
constexpr int kTeleportersUnpowered = 129;  // an image

// A person's spot gives way to another of the same outline once they have been spoken to.
int ShownTwin(const GameController& gc, int detail) {
  // Returns the first shown row with an equal outline in the same location. If there is none, the
  // hidden row comes back unchanged, and IsSpotShown then turns the step down.
  const auto& outlines = gc.outlines.LDetPoly;
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    const bool same_place = LD::LOCDETS[row].location == LD::LOCDETS[detail].location;
    if (same_place && gc.progress.ldetshow[row] && outlines[row] == outlines[detail]) return row;
  }
  return detail;
}

// The closeup decides which table the detail indexes: below 0 the location details, otherwise the
// closeup details, which also need a shown way in.
bool IsSpotShown(const Progress& p, const Task& task) {
  if (task.kind == AC::StepKind::Minigame) return p.mg_solvable[LOC::LOCMG[task.location]];
  if (task.detail < 0) return false;
  return task.closeup < 0 ? p.ldetshow[task.detail] : p.cdetshow[task.detail] && WayIntoCloseup(p, task.closeup) >= 0;
}

}  // namespace

// Works on a copy of the table's row, so the replacements hold for this call only and follow the
// inventory and the shown details of the moment.
Task TaskOf(const GameController& gc, int step) {
  const Progress& p = gc.progress;
  Task task = AC::ACTION[step];
  if (step == AC::AC_USE_106_016 && !p.cdetshow[task.detail]) {  // the brushes stand still
    task.item = Item::Coin;
    task.detail = kPolisherCoinSlot;
  }
  // The id comes from the inventory slot, so a step that names one newspaper is content with
  // whichever one lies there.
  if (const int pile = gc.inventory.NewspaperEntry(); game::_IsInventoryItemNewspaper(task.item) && pile >= 0) {
    task.item = p.Inv[pile];
  }
  // The dolphin's rack takes the fish in either order.
  if (task.item == Item::CopiedFish && !gc.HasInventoryItem(task.item)) task.item = Item::OriginalFish;
  // With neither fish carried, the two lines end at CopiedFish, which LooksPossible then rejects
  // as missing.
  if (task.item == Item::OriginalFish && !gc.HasInventoryItem(task.item)) task.item = Item::CopiedFish;

  const bool on_person =
      task.kind == AC::StepKind::Use && task.closeup < 0 && LD::LOCDETS[task.detail].type == DetailType::Talk;
  if (on_person && !p.ldetshow[task.detail]) task.detail = ShownTwin(gc, task.detail);
  return task;
}

std::optional<int> StepInTurn(const Progress& progress) {
  const bool trapped = progress.curloc == Place::Pit;
  // The lowest open step wins, possible or not. With step 40 open elsewhere and 45 open in the
  // pit, a trapped player gets 45.
  for (int step = 0; step < AC::NUMACTIONS; ++step) {
    if (!progress.actiondone[step] && (!trapped || AC::ACTION[step].location == Place::Pit)) return step;
  }
  return std::nullopt;
}

bool LooksPossible(const GameController& gc, int step) {
  const Progress& p = gc.progress;
  if (p.actiondone[step]) return false;
  const Task task = TaskOf(gc, step);
  // The search for a way comes last because it costs the most. Standing at the spot already gives
  // an empty route, which still counts as one.
  return (task.item < 0 || gc.HasInventoryItem(task.item)) && IsSpotShown(p, task) && Route(p, p.curloc, task.location);
}

int WayIntoCloseup(const Progress& progress, int closeup) {
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    const LD::LocationDetail& detail = LD::LOCDETS[row];
    if (detail.type == DetailType::Closeup && detail.parameter == closeup && progress.ldetshow[row]) return row;
  }
  return -1;
}

int Destination(const Progress& progress, int detail) {
  const int parameter = LD::LOCDETS[detail].parameter;
  // For an exit the parameter is the location itself, and a closed location counts as no exit.
  if (IsExit(LD::LOCDETS[detail].type)) return parameter >= 0 && progress.locaccessible[parameter] ? parameter : -1;
  if (progress.limgshow[kTeleportersUnpowered]) return -1;
  if (parameter == -519) return Place::IslandLanding;
  if (parameter == -520) return Place::MountainTop;
  return parameter == -521 || parameter == -522 ? Place::TeleporterRoom : -1;
}

std::optional<std::vector<int>> Route(const Progress& progress, int from, int to) {
  // Holds the clicks to each location reached so far; having an entry also marks a location as
  // visited.
  std::map<int, std::vector<int>> ways{{from, {}}};
  // Breadth first: locations leave the queue in order of distance, so the first way found to one
  // is a shortest. If row 30 leads from 5 to 8, and Back from 8 to 12, then 12 gets {30, kBack}.
  for (std::deque<int> open{from}; !open.empty(); open.pop_front()) {
    const int here = open.front();
    if (here == to) return ways[to];
    const auto go = [&](int there, int through) {
      if (there < 0 || !ways.emplace(there, ways[here]).second) return;
      ways[there].push_back(through);
      open.push_back(there);
    };
    for (int row = 0; row < LD::NUMLOCDETS; ++row) {
      if (LD::LOCDETS[row].location == here && progress.ldetshow[row]) go(Destination(progress, row), row);
    }
    // Tried after the details, so a detail that leads to the same place is preferred to Back.
    go(LOC::LOCBACK[here], kBack);
  }
  return std::nullopt;
}

}  // namespace playthrough
