// What goes with taking each item.
#include "game/locations/takes.h"

#include <algorithm>
#include <array>

#include "game/game_controller.h"
#include "media/sound_controller.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;
using namespace world::AC;

// Decides what changes in the world when an item is taken, from one table row per pickup plus
// special cases in code. LiftItem clears the item's pictures and details, marks its step, applies
// its effects and returns the point it comes from. SettleItem then does the counting and closing
// that belong to the item once it is the player's, and answers whether the place is to be left.
// LeaveWithItem carries that out, by a script or by going back. All three share the controller's
// progress, and the later ones rely on the rows that LiftItem has cleared.
constexpr int kNoStep = -1;
constexpr int kTakeSound = 14;
constexpr int kPaperSound = 146;

// What leaves the view with the item.
struct Rows {
  // Row numbers in the tables of the location and of the closeup; -1 stands for nothing of that
  // kind.
  int image = -1, detail = -1;
  int closeup_image = -1, closeup_detail = -1;
};

// Flags to be or-ed together: an item in a closeup that shuts when it is taken has kInPanel |
// kCloses, which is 3.
enum Trait {
  kInPanel = 1,  // `from` counts from the closeup's corner
  kCloses = 2,   // the closeup
  kSilent = 4,
  kWhileImageShows = 8,  // otherwise the item's next row holds
};

struct Pickup {
  int item;
  Vec2 from;
  Rows rows;
  int step = kNoStep;  // an item that a sequence awards has its step marked there
  int traits = 0;
};

// clang-format off
constexpr auto kPickups = std::to_array<Pickup>({
    {Item::BankCard, {180, 120}, {.closeup_image = 4, .closeup_detail = 2}, AC_TAKE_000_1, kInPanel},
    {Item::Banknotes, {232, 347}, {.closeup_image = 1, .closeup_detail = 3}, AC_TAKE_001_1, kInPanel},
    {Item::FairTicket, {608, 443}, {.image = 6, .detail = 48}, AC_TAKE_003},
    {Item::Coin, {492, 419}, {.image = 7, .detail = 49}, AC_TAKE_004},
    {Item::PlushMole, {880, 395}, {.image = 8, .detail = 51}, AC_TAKE_005},
    {Item::Sword, {835, 309}, {.image = 12, .detail = 67}, AC_TAKE_007},
    {Item::DoorHandle, {670, 492}, {.image = 177, .detail = 182}, AC_TAKE_008},
    {Item::Fuse, {310, 470}, {.image = 15, .detail = 69}, AC_CLICK_069, kSilent},
    {Item::Duster, {378, 330}, {.detail = 12, .closeup_image = 33}, AC_TAKE_012, kInPanel | kCloses},
    {Item::BoltCutters, {672, 455}, {.image = 178, .detail = 187}, AC_TAKE_014},
    {Item::StoneKey, {252, 302}, {.detail = 82, .closeup_image = 26}, AC_TAKE_015, kInPanel | kCloses},
    {Item::Cheese, {539, 450}, {.image = 35, .detail = 90}, AC_TAKE_016},
    {Item::RoomKey, {390, 450}, {.image = 45, .detail = 29}, AC_TAKE_017},
    {Item::Marker, {304, 270}, {.detail = 188}, AC_TAKE_019, kInPanel | kCloses},
    {Item::TownMap, {700, 530}, {.image = 41, .detail = 98}, AC_TAKE_020},
    {Item::CupboardKey, {840, 143}, {.detail = 11}, kNoStep, kSilent},
    {Item::SunSeal, {222, 241}, {.image = 180, .detail = 189, .closeup_image = 28}, AC_TAKE_022, kInPanel | kCloses},
    {Item::Photo, {512, 300}},
    {Item::Clipping1, {506, 359}, {.image = 53, .detail = 108}, AC_TAKE_026},
    {Item::Clipping2, {200, 272}, {.image = 54, .detail = 109, .closeup_image = 0, .closeup_detail = 0}, AC_TAKE_027, kInPanel | kCloses},
    {Item::Clipping3, {295, 295}, {.image = 55, .detail = 87}, AC_TAKE_028, kInPanel | kCloses},
    {Item::Clipping4, {287, 307}, {.detail = 118}, AC_TAKE_029, kInPanel | kCloses},
    {Item::Clipping5, {227, 450}, {.image = 57, .detail = 112}, AC_TAKE_030},
    {Item::Clipping6, {267, 236}, {.detail = 186, .closeup_image = 25}, AC_TAKE_031, kInPanel | kCloses},
    {Item::MoonSeal, {445, 448}, {.image = 21, .detail = 120}, AC_TAKE_033},
    {Item::StarSeal, {446, 456}, {.image = 52, .detail = 107}, AC_TAKE_034},
    {Item::UmbrellaSeal, {795, 470}, {.image = 75, .detail = 122}, AC_TAKE_035},
    {Item::ColdLantern, {807, 357}, {.image = 2, .detail = 123}, AC_TAKE_036},
    {Item::MeltingPot, {820, 464}, {.image = 82, .detail = 151}, AC_TAKE_037},
    {Item::MoltenPlastic, {162, 340}, {}, kNoStep, kSilent},
    {Item::Brick, {215, 240}, {}, kNoStep, kCloses | kSilent},
    {Item::PlasticDuck, {442, 460}, {.image = 87, .detail = 145}, AC_TAKE_041},
    {Item::Cymbals, {220, 230}, {.image = 80, .detail = 128}, kNoStep, kInPanel | kCloses | kSilent},
    {Item::KeyCast, {270, 285}, {}, kNoStep, kInPanel | kSilent},
    {Item::FactoryKey, {130, 282}, {}, kNoStep, kInPanel | kCloses | kSilent},
    {Item::ToyGlider, {527, 541}, {.image = 90, .detail = 158}, AC_TAKE_047},
    {Item::Pulley, {558, 456}, {.image = 97, .detail = 159}, AC_TAKE_048},
    {Item::Saw, {37, 435}, {.image = 98, .detail = 160}, AC_TAKE_050},
    {Item::Weight, {800, 425}, {.image = 96, .detail = 161}, AC_TAKE_051_1, kWhileImageShows},
    {Item::Weight, {875, 518}, {.image = 94, .detail = 173}, AC_TAKE_051_2},
    {Item::Barrel, {750, 540}, {.image = 92, .detail = 167}, AC_TAKE_052_1, kWhileImageShows},
    {Item::Barrel, {150, 475}, {.image = 95, .detail = 168}},
    {Item::Plank, {642, 204}, {}, kNoStep, kSilent},
    {Item::Coffee, {636, 424}, {.image = 0, .detail = 246}, AC_TAKE_054},
    {Item::BrassHand, {490, 390}, {.image = 117, .detail = 198}, AC_TAKE_055},
    {Item::Recipe, {276, 370}, {.detail = 270}, AC_TAKE_056},
    {Item::Fish, {924, 350}, {}, kNoStep, kSilent},
    {Item::OriginalFish, {325, 340}, {.image = 124, .detail = 237}, AC_TAKE_058},
    {Item::CopiedFish, {715, 325}, {.image = 125, .detail = 238}, AC_TAKE_059},
    {Item::Screwdriver, {170, 75}, {.image = 5, .detail = 147}, AC_TAKE_060},
    {Item::StarBook, {471, 266}, {.image = 130, .detail = 226}, AC_TAKE_061},
    {Item::BeastBook, {270, 485}, {.image = 148, .detail = 227}, AC_TAKE_062},
    {Item::FlowerBook, {438, 366}, {.image = 143, .detail = 221}, AC_TAKE_063},
    {Item::PotionBook, {417, 470}, {.image = 150, .detail = 202}, AC_TAKE_064},
    {Item::TaleBook, {90, 440}, {.image = 147, .detail = 253}, AC_TAKE_065},
    {Item::SurgeryKey, {285, 180}, {.detail = 205}, AC_TAKE_066, kInPanel | kCloses},
    {Item::LibraryCard, {395, 80}, {.image = 198, .detail = 181}, AC_TAKE_067},
    {Item::Atomiser, {805, 540}, {.image = 149, .detail = 215}, AC_TAKE_068},
    {Item::MintSpray, {188, 416}},
    {Item::Nightingale, {918, 79}},
    {Item::FishingRod, {984, 257}, {.image = 146, .detail = 225}, AC_TAKE_071},
    {Item::Axe, {488, 488}, {.image = 161, .detail = 281}, AC_TAKE_072},
    {Item::HeartBook, {195, 222}, {.detail = 199}, AC_TAKE_073, kInPanel | kCloses},
    {Item::Birdcage, {264, 482}, {.image = 40, .detail = 152}, AC_TAKE_075},
    {Item::ShellMedallion, {764, 74}},
    {Item::Paper, {620, 224}, {.image = 160, .detail = 284}, AC_TAKE_077},
    {Item::BurningPaper, {164, 311}, {}, kNoStep, kSilent},
    {Item::Net, {363, 256}, {.closeup_image = 44, .closeup_detail = 42}, AC_TAKE_079, kInPanel},
    {Item::NightRing, {740, 110}, {.image = 156, .detail = 264}, AC_TAKE_080},
    {Item::BackstagePass, {895, 150}, {.image = 159, .detail = 265}, AC_TAKE_081},
    {Item::DuskRing, {255, 260}, {.image = 163, .detail = 283}, AC_TAKE_082, kInPanel | kCloses},
    {Item::DawnRing, {173, 311}, {.detail = 289}, AC_TAKE_083, kInPanel | kCloses},
    {Item::NoonRing, {980, 488}, {.image = 3, .detail = 273}, AC_TAKE_084},
    {Item::MoonLily, {271, 275}, {}, kNoStep, kInPanel | kCloses},
    {Item::SleepDart, {643, 447}, {.detail = 272}},
    {Item::SecretBook, {520, 140}, {.image = 133, .detail = 268}, AC_TAKE_092},
    {Item::BlankPage, {315, 340}, {.detail = 271}, AC_TAKE_093},
    {Item::MoonDust, {512, 300}},
    {Item::Firewood, {67, 314}},
    {Item::Cane, {156, 336}, {.detail = 40}, AC_TAKE_100, kInPanel | kCloses},
    {Item::Cloth, {264, 337}, {.detail = 41}, AC_TAKE_101, kInPanel | kCloses},
    {Item::Rose, {178, 357}, {.detail = 42}, AC_TAKE_102, kInPanel | kCloses},
    {Item::BoneKey, {192, 409}, {.image = 171, .detail = 183}, AC_TAKE_103},
    {Item::Violet, {61, 361}, {.image = 169, .detail = 35}, AC_TAKE_104},
    {Item::Bauble, {142, 367}, {.image = 176, .detail = 176}, AC_TAKE_105},
    {Item::TarnishedFlower, {620, 535}, {.image = 173, .detail = 27}, AC_TAKE_106, kCloses},
    {Item::Tulip, {900, 141}},
    {Item::Sunflower, {315, 360}, {}, kNoStep, kInPanel},
    {Item::Daisy, {198, 243}, {.detail = 70, .closeup_image = 17}, AC_TAKE_109, kInPanel | kCloses},
    {Item::Ball, {538, 220}, {.image = 50}, AC_TAKE_110},
});
// clang-format on

// Taking these leaves nothing to come back for, so the exit that leads to the place is closed.
struct LastItem {
  int item;
  // A row of ldetshow. Items may share one, as the cheese and the bone key do with 15; IsLastHere
  // then settles which of them closes it.
  int exit;
};

constexpr auto kLastItems = std::to_array<LastItem>({
    {Item::PlushMole, 16},
    {Item::Cheese, 15},
    {Item::RoomKey, 7},
    {Item::MoonSeal, 44},
    {Item::StarSeal, 60},
    {Item::UmbrellaSeal, 79},
    {Item::Coffee, 58},
    {Item::BrassHand, 194},
    {Item::StarBook, 224},
    {Item::SleepDart, 204},
    {Item::SecretBook, 261},
    {Item::Tulip, 180},
    {Item::Ball, 75},
    {Item::BoneKey, 15},
});

// Rows are tried in table order, so one with kWhileImageShows must stand before the item's
// fallback. While picture 96 shows, the weight comes from {800, 425}; after that the second row
// matches and gives {875, 518}. An item without a row starts from the centre of the picture, with
// no step to mark and nothing to remove.
Pickup PickupOf(const Progress& p, int item) {
  const auto row = std::ranges::find_if(kPickups, [&](const Pickup& pickup) {
    return pickup.item == item && (!(pickup.traits & kWhileImageShows) || p.limgshow[pickup.rows.image]);
  });
  return row == kPickups.end() ? Pickup{item, rcLocPic.center()} : *row;
}

// Only the details are checked for -1 here; the two image calls are handed it as it is.
void Remove(GameController& gc, const Rows& rows) {
  gc.view.RemoveLImg(rows.image);
  gc.closeup.RemoveCImg(rows.closeup_image);
  if (rows.detail >= 0) gc.progress.ldetshow[rows.detail] = false;
  if (rows.closeup_detail >= 0) gc.progress.cdetshow[rows.closeup_detail] = false;
}

// The cash machine is used twice.
int StepOf(const Progress& p, const Pickup& pickup) {
  // Both rows name the first step, and that step being done is what tells the second use apart.
  // The answer therefore changes once the caller has marked it, so it must be asked for just once
  // per pickup.
  if (pickup.step == AC_TAKE_000_1 && p.actiondone[pickup.step]) return AC_TAKE_000_2;
  if (pickup.step == AC_TAKE_001_1 && p.actiondone[pickup.step]) return AC_TAKE_001_2;
  return pickup.step;
}

// Meant for the two pairs only: the default case stands for the backstage pass, and would give the
// same answer for an unrelated item.
bool IsOtherHalfCarried(const GameController& gc, int item) {
  switch (item) {
    case Item::BankCard:
      return gc.HasInventoryItem(Item::Banknotes);
    case Item::Banknotes:
      return gc.HasInventoryItem(Item::BankCard);
    case Item::NightRing:  // the two lie side by side
      return gc.HasInventoryItem(Item::BackstagePass);
    default:
      return gc.HasInventoryItem(Item::NightRing);
  }
}

struct RingAchievement {
  ACT taken;
  std::string_view name;
};

constexpr auto kRingAchievements = std::to_array<RingAchievement>(
    {{AC_TAKE_080, "_ring_01"}, {AC_TAKE_082, "_ring_02"}, {AC_TAKE_083, "_ring_03"}, {AC_TAKE_084, "_ring_04"}});

void AchieveIfRing(GameController& gc, int step) {
  // Goes by the row's step, so an item without one finds no ring and nothing happens.
  const auto ring = std::ranges::find(kRingAchievements, step, &RingAchievement::taken);
  if (ring == kRingAchievements.end()) return;
  gc.notify._UnlockAchievement(ring->name);
  const auto is_taken = [&](const RingAchievement& any) { return gc.progress.actiondone[any.taken]; };
  // The ring just taken counts only because LiftItem has already marked its step. With three
  // marked before, the fourth unlocks both its own achievement and this one.
  if (std::ranges::all_of(kRingAchievements, is_taken)) gc.notify._UnlockAchievement("all_rings");
}

// The barrel's first row has a step and the second has none, which is how the two are told apart.
// For the second, the step is marked here, because whether it counts depends on picture 88.
void TakeBarrel(Progress& p, const Pickup& pickup) {
  if (pickup.step == AC_TAKE_052_1) {
    p.ldetshow[169] = false;
    p.ldetshow[170] = true;
  } else if (p.limgshow[88]) {  // taken back before it has served, so it must be put there again
    p.ldetshow[162] = true;
    p.actiondone[AC_USE_052_162] = false;
  } else {
    p.actiondone[AC_TAKE_052_2] = true;
  }
}

// Comes after Remove and the marking of the step, so the cases below see the item's own detail as
// already gone. The item itself is not looked for in the inventory, only its partner.
void ApplyEffects(GameController& gc, const Pickup& pickup) {
  Progress& p = gc.progress;
  switch (pickup.item) {
    case Item::BankCard:
    case Item::Banknotes:
      gc.tutorial.ClearTMsg();
      // Neither row has kCloses, so the machine stays open after the first of the two and shuts
      // with the second.
      if (IsOtherHalfCarried(gc, pickup.item)) gc.closeup.CloseClUp();
      break;
    case Item::FairTicket:
      p.locaccessible[Place::Fairground] = true;
      break;
    case Item::Coin:  // for the mole game and the claw crane
      p.mg_solvable[0] = p.mg_solvable[1] = true;
      break;
    case Item::Fuse:  // the dynamo runs down
      p.ldetshow[70] = true;
      // This silences the room at once. On later visits KeepsAmbience holds back the room's own
      // ambience for as long as picture 15 is not shown.
      gc.sounds.amb->Stop(gc.sounds.curambient);
      if (!gc.skipping) gc.sounds.Play(46);
      break;
    case Item::Clipping1:  // it hid the lantern
      p.limgshow[76] = p.ldetshow[123] = true;
      p.limgshow[182] = false;
      break;
    case Item::ColdLantern:
      p.limgshow[76] = false;
      p.limgshow[78] = true;
      break;
    case Item::ToyGlider:
      p.locaccessible[Place::FactoryHall] = true;
      break;
    case Item::Weight:  // taken off the seesaw again, which swings back
      // The weight's first row, step AC_TAKE_051_1, has no effect beyond its own picture and
      // detail.
      if (pickup.step != AC_TAKE_051_2) break;
      gc.view.ShowLImg(93);
      p.ldetshow[169] = p.ldetshow[171] = true;
      break;
    case Item::Barrel:
      TakeBarrel(p, pickup);
      break;
    case Item::Recipe:
    case Item::BlankPage:  // the secret book can be leafed through again
      // The sheets have no image row in the table, because OpenSecretBook made them as a special
      // sprite. Remove has cleared detail 270 or 271, so this sheet is not created again at the
      // next visit.
      media::SM::DestroySprite(gc.stage.spSpecial2);
      p.ldetshow[269] = true;
      break;
    case Item::Screwdriver:
    case Item::LibraryCard:  // the drawers are done with
      // Details 147 and 181 belong to these two items, and the one being taken is already cleared.
      // Taking the screwdriver first leaves 181 set and 193 open; the library card then closes it.
      if (p.mg_done[9] && !p.ldetshow[147] && !p.ldetshow[181]) p.ldetshow[193] = false;
      break;
    case Item::Net:  // the tool corner is done with, unless the coffee is still to come
      // The net's row lacks kCloses, so leaving here also keeps the closeup open.
      if (p.ldetshow[250]) break;
      p.ldetshow[252] = false;
      gc.closeup.CloseClUp();
      break;
    case Item::BackstagePass:
    case Item::MoonLily:  // the diva wants both
      // Each looks for the other in the inventory, so whichever is taken second opens the dressing
      // room.
      if (gc.HasInventoryItem(pickup.item == Item::MoonLily ? Item::BackstagePass : Item::MoonLily)) {
        p.locaccessible[Place::DressingRoom] = true;
      }
      break;
    case Item::SecretBook:
      p.limgshow[128] = false;
      break;
    default:
      break;
  }
}

void CountPage(GameController& gc) {
  int& left = gc.progress.newstocollect;
  // The count stops at 0 even if a page is taken beyond the expected number.
  left = std::max(left - 1, 0);
  gc.inventory.UpdateInvBar();
  if (gc.skipping) return;
  // The first message comes with the first page and the second with the last; skipping shows
  // neither, but the count and the bar are kept up.
  if (left == kNewspaperPages - 1) gc.messages.ShowMsg(65);
  if (left == 0) gc.messages.ShowMsg(67);
}

// The ticket booth is closed by whichever of its last two items is taken second.
bool IsLastHere(const Progress& p, int item) {
  // Picture 171 is the bone key's and detail 90 the cheese's, so each item asks whether the other
  // is gone. If the cheese goes first, 171 still shows and exit 15 stays; the key then closes it,
  // provided that details 47 and 105 are gone too.
  if (item == Item::Cheese) return !p.limgshow[171];
  if (item == Item::BoneKey) return !p.ldetshow[47] && !p.ldetshow[90] && !p.ldetshow[105];
  return true;
}

}  // namespace

Vec2 LiftItem(GameController& gc, int item) {
  Progress& p = gc.progress;
  // Chosen before Remove, which works on the very picture that can decide between two rows, and
  // kept as a copy for the rest of the function.
  const Pickup pickup = PickupOf(p, item);
  const bool page = _IsInventoryItemNewspaper(item);
  Remove(gc, pickup.rows);
  if (!(pickup.traits & kSilent)) gc.sounds.Play(page ? kPaperSound : kTakeSound);
  if (pickup.step != kNoStep) p.actiondone[StepOf(p, pickup)] = true;
  if (page) {
    // The clippings' numbers must follow one another from Clipping1, which takes slot 0.
    p.newsinhand[item - Item::Clipping1] = true;
    ++p.numnewsinhand;
  }
  ApplyEffects(gc, pickup);
  // Must follow the marking of the step, or the last ring would be missing from the full set.
  AchieveIfRing(gc, pickup.step);
  if (pickup.traits & kCloses) gc.closeup.CloseClUp();
  // The corner is read after the closeup may have been closed, so this relies on curclupUL
  // outlasting CloseClUp. With the corner at {200, 100}, the bank card's {180, 120} becomes {380,
  // 220}.
  return pickup.traits & kInPanel ? gc.closeup.curclupUL + pickup.from : pickup.from;
}

// True asks for the place to be left by way of LeaveWithItem. The rings and the pass answer false
// while skipping, so their pleas are left out then; the items of kLastItems make no such
// exception.
bool SettleItem(GameController& gc, int item) {
  Progress& p = gc.progress;
  if (_IsInventoryItemNewspaper(item)) CountPage(gc);
  switch (item) {
    case Item::BankCard:
    case Item::Banknotes:
      // The first of the two leaves the machine as it is; with the second, detail 39 is taken
      // away.
      if (!IsOtherHalfCarried(gc, item)) return false;
      p.cdetshow[1] = true;  // the card slot, for the next time that the machine is opened
      p.ldetshow[39] = false;
      return false;
    case Item::ColdLantern:
      gc.StartAction(cue::kLanternIsRead);
      return false;
    case Item::NightRing:
    case Item::BackstagePass:
      // The first of the pair keeps the player here, so that the other can still be picked up.
      return IsOtherHalfCarried(gc, item) && !gc.skipping;
    case Item::DuskRing:
    case Item::DawnRing:
    case Item::NoonRing:
      return !gc.skipping;
    default:
      break;
  }
  const auto last = std::ranges::find(kLastItems, item, &LastItem::item);
  // An item that is not in the table, or not yet the last one here, changes nothing and the player
  // stays.
  if (last == kLastItems.end() || !IsLastHere(p, item)) return false;
  p.ldetshow[last->exit] = false;
  return true;
}

void LeaveWithItem(GameController& gc, int item) {
  Progress& p = gc.progress;
  // Read now, while curloc is still the place being left; GoTo overwrites it.
  const int behind = LOC::LOCBACK[p.curloc];
  // The script cannot start until the place behind is built. It is stored in gc.action, and
  // HandOver enters SS_ACTION at the plea's entry phase when the view is ready.
  const auto step_back_for = [&](Cue plea) {
    gc.action = plea.script;
    gc.GoTo(behind, SS_ACTION, plea.entry);
  };
  switch (item) {
    case Item::NightRing:
    case Item::BackstagePass:
      return step_back_for(cue::kPleaAfterNightRing);
    case Item::NoonRing:
      p.lvidshow[10] = false;  // the laboratory's arcs, where the Ombrel will stand
      return step_back_for(cue::kPleaAfterNoonRing);
    case Item::DuskRing:
      // This ring and the next have their pleas on the spot, with no change of place.
      return gc.StartAction(cue::kPleaAfterDuskRing);
    case Item::DawnRing:
      return gc.StartAction(cue::kPleaAfterDawnRing);
    default:
      // Has to come before GoTo, or the place behind would be closed instead of this one.
      p.locaccessible[p.curloc] = false;
      gc.GoTo(behind);
  }
}

}  // namespace game
