// Which item works on which spot, and the script that it starts.
#include <algorithm>
#include <array>

#include "game/game_controller.h"
#include "game/locations/interactions.h"

namespace game {
namespace {

using world::Item;

// CheckForAction compares this directly with `progress.curclup`, so a row that carries it matches
// only while that field is -1. A use meant for the location is therefore not found while a closeup
// is open, and no separate test is needed.
constexpr int kOutside = -1;  // of any closeup

// One row ties a spot to a script. Item, closeup and detail together are the key, and no two rows
// share all three, so the order of the table does not matter. Keep it that way when adding rows,
// since the search stops at the first match and a second row with the same key would never be
// reached.
struct Use {
  // Newspaper pages are looked up under `Clipping1`, so a row for another page would never match.
  int item;
  int closeup;
  // Counts rows of CLUPDETS when `closeup` names one, and rows of LOCDETS when it is kOutside. The
  // same number can thus mean two spots: 21 is where the fuse goes in closeup 13, but where the
  // scalpel is used outside.
  int detail;
  // Different items may share a script: the four rings all start 80 on detail 40 of closeup 35.
  int script;
  // Where the script begins, which lets one script serve several spots. The coin starts script 4
  // at 0 on detail 50, at 10 on detail 57 and at 30 in closeup 12. Two conditions below also
  // recognise rows by this number, for the bank card and for the newspaper, so renumbering an
  // entry there means changing them too.
  int entry;
};

// The first newspaper page stands for all six.
// clang-format off
constexpr auto kUses = std::to_array<Use>({
    {Item::BankCard,                0,   1,   0,  0},
    {Item::BankCard,         kOutside,  47,   0, 10},
    {Item::BankCard,         kOutside, 105,   0, 10},
    {Item::BankCard,         kOutside, 106,   0, 20},
    {Item::Banknotes,        kOutside,  47,   1,  0},
    {Item::Banknotes,        kOutside, 105,   1,  0},
    {Item::Banknotes,        kOutside, 106,   1, 10},
    {Item::HouseKey,               14,  22,   2,  0},
    {Item::Coin,                   12,  14,   4, 30},
    {Item::Coin,                   12,  15,   4, 30},
    {Item::Coin,                    3,  19,   4, 20},
    {Item::Coin,             kOutside,  50,   4,  0},
    {Item::Coin,             kOutside,  57,   4, 10},
    {Item::Coin,             kOutside, 245,   4, 40},
    {Item::PlushMole,        kOutside,  47,   5,  0},
    {Item::PlushMole,        kOutside, 105,   5,  0},
    {Item::LitLantern,       kOutside,  88,   6,  0},
    {Item::Sword,            kOutside,  83,   7,  0},
    {Item::DoorHandle,       kOutside,  68,   8,  0},
    {Item::Tongs,            kOutside,  11,   9,  0},
    {Item::Fuse,                   13,  21,  10,  0},
    {Item::Shears,           kOutside,  77,  11,  0},
    {Item::Duster,           kOutside, 103,  12,  0},
    {Item::Scalpel,          kOutside,  21,  13,  0},
    {Item::BoltCutters,      kOutside,  80,  14,  0},
    {Item::StoneKey,         kOutside,  89,  15,  0},
    {Item::Cheese,           kOutside, 117,  16,  0},
    {Item::RoomKey,          kOutside,  93,  17, 10},
    {Item::RoomKey,          kOutside,  95,  17,  0},
    {Item::Crowbar,                20,  28,  18, 10},
    {Item::Crowbar,          kOutside,  99,  18,  0},
    {Item::Marker,           kOutside, 102,  19, 10},
    {Item::Marker,           kOutside, 115,  19,  0},
    {Item::TownMap,          kOutside, 101,  20,  0},
    {Item::CupboardKey,      kOutside,  93,  21,  0},
    {Item::SunSeal,          kOutside,  92,  22,  0},
    {Item::OilCan,           kOutside, 114,  23,  0},
    {Item::Camera,           kOutside, 115,  24,  0},
    {Item::Clipping1,        kOutside, 101,  26, 10},
    {Item::Clipping1,        kOutside, 102,  26,  0},
    {Item::Hammer,                 15,  23,  32,  0},
    {Item::MoonSeal,         kOutside, 104,  33,  0},
    {Item::StarSeal,         kOutside, 121,  34,  0},
    {Item::UmbrellaSeal,     kOutside, 116,  35,  0},
    {Item::MeltingPot,       kOutside, 148,  37,  0},
    {Item::MoltenPlastic,          29,  36,  38,  0},
    {Item::Brick,                  28,  32,  39,  0},
    {Item::Blowtorch,        kOutside, 156,  40,  0},
    {Item::PlasticDuck,      kOutside, 149,  41,  0},
    {Item::Wrench,                 30,  34,  42,  0},
    {Item::Chisel,                 32,  35,  43,  0},
    {Item::Cymbals,          kOutside, 139,  44,  0},
    {Item::KeyCast,                33,  37,  45,  0},
    {Item::FactoryKey,             29,  36,  46,  0},
    {Item::ToyGlider,        kOutside, 136,  47,  0},
    {Item::ToyGlider,        kOutside, 137,  47,  0},
    {Item::Pulley,           kOutside, 163,  48,  0},
    {Item::RopeLadder,       kOutside, 169,  49,  0},
    {Item::Saw,              kOutside, 164,  50,  0},
    {Item::Weight,           kOutside, 171,  51,  0},
    {Item::Barrel,           kOutside, 162,  52,  0},
    {Item::Barrel,           kOutside, 170,  52, 10},
    {Item::Plank,            kOutside, 174,  53,  0},
    {Item::Coffee,           kOutside, 247,  54,  0},
    {Item::Coffee,           kOutside, 248,  54,  0},
    {Item::BrassHand,        kOutside, 195,  55,  0},
    {Item::Fish,             kOutside, 236,  57,  0},
    {Item::Fish,             kOutside, 241,  57, 10},
    {Item::OriginalFish,     kOutside, 241,  58,  0},
    {Item::CopiedFish,       kOutside, 241,  59,  0},
    {Item::Screwdriver,      kOutside, 208,  60,  0},
    {Item::StarBook,         kOutside, 254,  61,  0},
    {Item::StarBook,         kOutside, 262,  61, 20},
    {Item::BeastBook,        kOutside, 259,  62,  0},
    {Item::BeastBook,        kOutside, 262,  61, 20},
    {Item::FlowerBook,       kOutside, 255,  63,  0},
    {Item::FlowerBook,       kOutside, 262,  61, 20},
    {Item::PotionBook,       kOutside, 257,  64,  0},
    {Item::PotionBook,       kOutside, 262,  61, 20},
    {Item::TaleBook,         kOutside, 256,  65,  0},
    {Item::TaleBook,         kOutside, 262,  61, 20},
    {Item::SurgeryKey,       kOutside, 110,  66,  0},
    {Item::Atomiser,         kOutside, 219,  68,  0},
    {Item::MintSpray,        kOutside, 217,  69,  0},
    {Item::Nightingale,      kOutside, 220,  70,  0},
    {Item::FishingRod,       kOutside, 234,  71,  0},
    {Item::FishingRod,       kOutside, 239,  71, 10},
    {Item::FishingRod,       kOutside, 243,  71,  5},
    {Item::Axe,              kOutside, 216,  72,  0},
    {Item::HeartBook,        kOutside, 258,  73,  0},
    {Item::HeartBook,        kOutside, 262,  61, 20},
    {Item::Birdseed,         kOutside, 231,  74,  0},
    {Item::Birdcage,         kOutside, 217,  75, 10},
    {Item::Birdcage,         kOutside, 219,  75, 10},
    {Item::Birdcage,         kOutside, 232,  75,  0},
    {Item::ShellMedallion,   kOutside, 263,  76,  0},
    {Item::Paper,            kOutside, 242,  77,  0},
    {Item::BurningPaper,     kOutside, 287,  78,  0},
    {Item::Net,                    25,  30,  79, 10},
    {Item::Net,                    25,  31,  79,  0},
    {Item::NightRing,              35,  40,  80,  0},
    {Item::DuskRing,               35,  40,  80,  0},
    {Item::DawnRing,               35,  40,  80,  0},
    {Item::NoonRing,               35,  40,  80,  0},
    {Item::HandCream,        kOutside, 282,  85,  0},
    {Item::Dart,             kOutside, 272,  87,  0},
    {Item::SafeButton,       kOutside, 266,  89,  0},
    {Item::DartGun,          kOutside, 228,  90,  0},
    {Item::SecretBook,       kOutside, 262,  92,  0},
    {Item::BlankPage,        kOutside, 274,  93,  0},
    {Item::MoonDust,               25,  30,  94,  0},
    {Item::Firewood,         kOutside, 286,  95,  0},
    {Item::Cane,                    7,   6, 100,  0},
    {Item::Cane,                    4,   9, 100, 10},
    {Item::Cloth,                   4,   8, 101,  0},
    {Item::Rose,                    5,  11, 102,  0},
    {Item::BoneKey,                 8,  17, 103,  0},
    {Item::Violet,                  5,  11, 104,  0},
    {Item::Bauble,                  9,  12, 105,  0},
    {Item::TarnishedFlower,         5,  11, 106, 10},
    {Item::TarnishedFlower,        12,  15, 106, 20},
    {Item::TarnishedFlower,        12,  16, 106,  0},
    {Item::Tulip,                   5,  11, 107,  0},
    {Item::Sunflower,               5,  11, 108,  0},
    {Item::Daisy,                   5,  11, 109,  0},
    {Item::Ball,             kOutside,  32, 110,  0},
});
// clang-format on

bool IsTooEarlyOrLate(const GameController& gc, const Use& use) {
  // Entry 10 picks out details 47 and 105 together. The card's other rows, with entries 0 and 20,
  // are not restricted by the ticket.
  const bool card_for_clerk = use.item == Item::BankCard && use.entry == 10;
  // This is the "too late" case: once the fair ticket is in the inventory the card is refused at
  // those two spots, and the player gets the same response as for an item that does not fit.
  if (card_for_clerk) return gc.inventory.InvObjPresent(Item::FairTicket);
  // The camera has a single row, so testing the item alone is enough; a second camera row would
  // come under the same condition.
  return use.item == Item::Camera && !gc.progress.limgshow[71];  // nothing to photograph before the map is marked
}

}  // namespace

// Looks the triple of item, open closeup and detail up in kUses, applies the story conditions, and
// hands the row's script and entry to StartAction. UseHeldItem relies on the result: on false it
// drops the item and shows the wrong-use message.
bool CheckForAction(GameController& gc, int obj, int ldet) {
  // The real page number is kept in `obj`, because the search replaces it with `Clipping1` and it
  // is needed again for `currentnews`.
  const bool page = _IsInventoryItemNewspaper(obj);
  // The closeup comes from `progress.curclup`, not from the caller, so `ldet` must be a row of the
  // table that belongs to that state: CLUPDETS with a closeup open, LOCDETS without.
  const auto use = std::ranges::find_if(kUses, [&](const Use& row) {
    return row.item == (page ? Item::Clipping1 : obj) && row.closeup == gc.progress.curclup && row.detail == ldet;
  });
  // The end test has to come first, as IsTooEarlyOrLate reads the row. Both refusals stand before
  // the first write, which is what leaves everything unchanged on false.
  if (use == kUses.end() || IsTooEarlyOrLate(gc, *use)) return false;
  // Stores the page as an offset from the first one: `Clipping1` + 3 used on detail 102 gives 3.
  // Only that spot has entry 0; on detail 101, with entry 10, `currentnews` keeps its value. It is
  // set before StartAction so that it is in place when the script begins.
  if (page && use->entry == 0) gc.currentnews = obj - Item::Clipping1;
  gc.StartAction(use->script, use->entry);
  return true;
}

}  // namespace game
