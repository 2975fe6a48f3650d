// Looking at things, and talking to people.
#include <algorithm>
#include <array>

#include "game/game_controller.h"
#include "game/locations/interactions.h"

namespace game {
namespace {

using namespace world;

constexpr int kOutside = -1;  // of any closeup
constexpr int kNoRemark = -1;

struct Look {
  int closeup;
  int parameter;
  int message;
};

// clang-format off
constexpr auto kLooks = std::to_array<Look>({
    {kOutside,  11,  43},
    {kOutside,  21,   2},
    {kOutside,  32, 106},
    {kOutside,  50, 159},
    {kOutside,  68,  78},
    {kOutside,  77,  79},
    {kOutside,  80,  80},
    {kOutside,  88,  81},
    {kOutside,  89,  82},
    {kOutside,  92,  33},
    {kOutside,  93,  38},
    {kOutside,  95,  76},
    {kOutside,  99,  51},
    {kOutside, 101,  45},
    {kOutside, 103,  52},
    {kOutside, 104,  33},
    {kOutside, 110, 109},
    {kOutside, 114,  66},
    {kOutside, 116,  33},
    {kOutside, 117,  70},
    {kOutside, 121,  33},
    {kOutside, 137, 166},
    {kOutside, 139,  54},
    {kOutside, 140,  11},
    {kOutside, 148,  58},
    {kOutside, 149,  59},
    {kOutside, 156,  62},
    {kOutside, 164,  64},
    {kOutside, 195, 110},
    {kOutside, 208, 111},
    {kOutside, 217, 114},
    {kOutside, 219, 115},
    {kOutside, 231, 119},
    {kOutside, 232, 120},
    {kOutside, 234, 121},
    {kOutside, 236, 165},
    {kOutside, 241, 123},
    {kOutside, 243, 125},
    {kOutside, 245, 159},
    {kOutside, 254, 129},
    {kOutside, 255, 129},
    {kOutside, 256, 129},
    {kOutside, 257, 129},
    {kOutside, 258, 129},
    {kOutside, 259, 129},
    {kOutside, 262, 130},
    {kOutside, 263, 132},
    {kOutside, 266, 133},
    {kOutside, 272, 134},
    {kOutside, 287, 141},
    {       3,  19,  22},
    {       4,   8,  69},
    {       4,   9,  91},
    {       5,  11,  92},
    {       7,   6,   9},
    {       8,  17, 160},
    {       9,  12,  93},
    {      12,  14, 159},
    {      12,  15, 104},
    {      12,  16, 149},
    {      13,  21,  28},
    {      14,  22,  76},
    {      15,  23,   7},
    {      20,  28, 105},
    {      25,  30, 163},
    {      25,  31, 164},
    {      28,  32, 161},
    {      29,  36,  61},
    {      30,  34,  56},
    {      32,  35,  14},
    {      33,  37,  60},
    // Each of these also gives back a lost item.
    {      35,  40, 162},
    {kOutside, 216, 113},
    {kOutside, 228, 118},
    {kOutside, 286, 140},
});
// clang-format on

// An item that the player has earned and still needs comes back on a look at the spot where it belongs.
struct Replacement {
  int parameter;
  int item;
  AC::ACT earned;
  AC::ACT spent = AC::NUMACTIONS;
};

constexpr auto kReplacements = std::to_array<Replacement>({
    {40, Item::DawnRing, AC::AC_TAKE_083, AC::AC_USE_083_040},
    {216, Item::Axe, AC::AC_TAKE_072},
    {228, Item::DartGun, AC::AC_USE_087_272},
    {286, Item::Firewood, AC::AC_USE_072_216, AC::AC_USE_095_286},
});

void GiveBackLostItem(GameController& gc) {
  const auto& done = gc.progress.actiondone;
  for (const Replacement& row : kReplacements) {
    const bool needed = done[row.earned] && (row.spent == AC::NUMACTIONS || !done[row.spent]);
    if (row.parameter == gc.acparam && needed && !gc.HasInventoryItem(row.item)) gc.inventory.AddInvObj(row.item);
  }
}

// The ticket is in the bag, or lies on the counter.
bool ClerkIsPaid(const GameController& gc) { return gc.HasInventoryItem(Item::FairTicket) || gc.progress.ldetshow[48]; }

// The spots of the locations whose remark depends on the story so far, or that start a script.
int LookCloser(GameController& gc) {
  const Progress& p = gc.progress;
  switch (gc.acparam) {
    case 47:  // the clerk
      if (ClerkIsPaid(gc)) return gc.HasInventoryItem(Item::PlushMole) ? 158 : 157;
      return gc.HasInventoryItem(Item::Banknotes) ? 148 : 147;
    case 57:  // the claw crane's coin slot
      if (!gc.minigames.mg1_running()) gc.StartAction(cue::kCoinInClawCrane);
      return kNoRemark;
    case 83:  // where the sword belongs
      return gc.HasInventoryItem(Item::Sword) ? 31 : 32;
    case 102:  // the pinboard, without the clippings and with them
      return p.newstoplace == kNewspaperPages ? 83 : 84;
    case 115:  // the map, marked or not
      return p.limgshow[71] ? 73 : 85;
    case 282:  // the diva
      gc.StartAction(cue::kDivaWantsCream);
      return kNoRemark;
    default:
      return kNoRemark;
  }
}

}  // namespace

void ExamineObject(GameController& gc) {
  if (gc.acparam < 0) return gc.StartAction(-gc.acparam);
  const auto look = std::ranges::find_if(
      kLooks, [&](const Look& row) { return row.closeup == gc.progress.curclup && row.parameter == gc.acparam; });
  if (look != kLooks.end()) {
    GiveBackLostItem(gc);
    gc.messages.ShowMsg(look->message);
  } else if (!gc.IsCloseupActive()) {
    if (const int message = LookCloser(gc); message != kNoRemark) gc.messages.ShowMsg(message);
  }
}

void HandleConversation(GameController& gc, int person) {
  enum Person { kBoy, kLocksmith, kInnkeeper, kKeeper, kFlorist, kClerk = 6, kFisherman };
  gc.dosave = true;
  switch (person) {
    case kBoy: {
      // From here on the walkthrough has the toy given after the talk instead of before it.
      auto& done = gc.progress.actiondone;
      done[AC::AC_CLICK_136] = done[AC::AC_USE_047_136] = true;
      done[AC::AC_USE_047_137] = false;
      return gc.StartAction(cue::kWilfNamesHisToll);
    }
    case kLocksmith:
      return gc.StartAction(cue::kLocksmithTalks);
    case kInnkeeper:
      return gc.StartAction(cue::kInnkeeperTalks);
    case kKeeper:
      return gc.StartAction(cue::kZookeeperTalks);
    case kFlorist:
      return gc.StartAction(cue::kFloristTalks);
    case kClerk:
      return gc.StartAction(ClerkIsPaid(gc) ? cue::kClerkHasSoldOne : cue::kClerkSellsTickets);
    case kFisherman:
      return gc.StartAction(cue::kFishermanTalks);
    default:
      if (person < 0) gc.StartAction(-person);
  }
}

}  // namespace game
