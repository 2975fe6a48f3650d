// The inventory, its window, and taking things into it.
#include <numeric>

#include "game/recorder.h"

namespace game::test {
namespace {

using bridge::InvItemInfo;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace world;

// Items that start nothing by being carried.
std::vector<int> SomeItems(int count) {
  // Consecutive item numbers from the hammer on, with the air rifle exchanged for the cane. Tests
  // can therefore name the nth item as Item::Hammer + n, as long as n is not the rifle's place.
  std::vector<int> items(count);
  std::iota(items.begin(), items.end(), int{Item::Hammer});
  std::ranges::replace(items, Item::AirRifle, Item::Cane);
  return items;
}

TEST(Inventory, TheWindowFollowsTheHeldItemAndNeverEndsOnAGap) {
  BareGame game(Place::HotelFront, SomeItems(13));
  GameController& gc = game.gc();
  // The ball is not carried, so it cannot be taken in hand.
  EXPECT_FALSE(gc.SelectInventoryItem(Item::Ball));
  gc.SelectInventoryItem(Item::Hammer + 12);
  // Seven entries fit in the window. To show entry 12 it has to begin at 12 - 6 = 6, which puts
  // the held item in its last place.
  EXPECT_EQ(gc.progress.invidx, 6);
  EXPECT_EQ(gc.inventory.objinhand, 6);
  // A change of the held item is noticed from one frame to the next, so each one gets a frame.
  // Going from 44 straight to 39 reports no empty hand in between.
  game.Step();
  gc.SelectInventoryItem(Item::Hammer + 7);
  game.Step();
  EXPECT_TRUE(gc.UnselectInventoryItem());
  game.Step();
  EXPECT_THAT(game.heard.Take(), ElementsAre("held 44", "held 39", "held none"));

  EXPECT_TRUE(gc.RemoveInventoryItem(Item::Hammer + 8));
  EXPECT_FALSE(gc.RemoveInventoryItem(Item::Hammer + 8));
  // Twelve items are left, so the window may begin at 12 - 7 = 5 at the latest. The last item, now
  // entry 11, still fills its last place.
  EXPECT_EQ(gc.progress.invidx, 5);
  EXPECT_EQ(gc.inventory.VisInvObjInd(Item::Hammer + 12), 6);
  EXPECT_EQ(game.heard.inventory.size(), 12U);
}

TEST(Inventory, RefusesADuplicateAndA65thItem) {
  BareGame game(Place::HotelFront, SomeItems(MAXINVOBJS));
  game.gc().AddInventoryItem(Item::Hammer);
  game.gc().AddInventoryItem(Item::Ball);
  EXPECT_EQ(game.Logged("Trying to add duplicate item to inventory: 32"), 1);
  EXPECT_EQ(game.Logged("The inventory is full"), 1);
  // Neither refusal reaches the listeners; both only leave a line in the log.
  EXPECT_THAT(game.heard.Take(), IsEmpty());

  game.gc().RemoveInventoryItem(Item::Hammer);
  game.gc().AddInventoryItem(Item::Ball);
  // The entries behind the removed one close up, so the freed place is the last one and the new
  // item goes there.
  EXPECT_EQ(game.progress().Inv.back(), Item::Ball);
}

TEST(Taking, ScrollsAFullBarAndRemovesTheItemFromTheView) {
  BareGame game(Place::Fairground, SomeItems(10));
  game.ClickSpot(182);
  game.WaitForRest();
  const Progress& p = game.progress();
  // The handle becomes entry 10 behind the ten others. The window moves on to begin at 4, which
  // shows it in place 6.
  EXPECT_EQ(game.gc().inventory.VisInvObjInd(Item::DoorHandle), 6);
  EXPECT_TRUE(p.actiondone[AC::AC_TAKE_008] && p.objfound[Item::DoorHandle]);
  // Clickable details and pictures are numbered separately, so taking one thing has to hide a row
  // in each table.
  EXPECT_FALSE(p.ldetshow[182] || p.limgshow[177]);
}

TEST(Taking, NewspaperPagesShareOneEntry) {
  BareGame game(Place::GhostTrainWorks, {Item::Blowtorch});
  const auto take = [&](int item) {
    game.gc().Award(item);
    game.WaitForRest();
    return game.heard.Take({"remark"});
  };
  EXPECT_THAT(take(Item::Clipping5), ElementsAre("remark msg066 4")) << "the wheel still holds it";
  // Clears the detail that made the first attempt end in a remark, so that the same page can now
  // be taken.
  game.progress().ldetshow[114] = false;
  EXPECT_THAT(take(Item::Clipping5), ElementsAre("remark msg065 4"));
  for (const int page : {Item::Clipping1, Item::Clipping2, Item::Clipping3, Item::Clipping4}) {
    EXPECT_THAT(take(page), IsEmpty());
  }
  // The first page and the one that completes the set bring a remark; those between are silent.
  EXPECT_THAT(take(Item::Clipping6), ElementsAre("remark msg067 4"));
  // The shared entry keeps the number of the page that came first, here the fifth, and counts all
  // six.
  EXPECT_THAT(game.heard.inventory,
              ElementsAre(InvItemInfo{Item::Blowtorch, 1, 1}, InvItemInfo{Item::Clipping5, 6, 6}));
}

TEST(Taking, ThePlacesLastItemLeadsOutAndClosesIt) {
  BareGame game({.arrange = [](Progress& p) { p.curloc = Place::SunShrine, p.ldetshow[120] = true; }});
  game.ClickSpot(120);
  game.WaitForRest();
  EXPECT_EQ(game.progress().curloc, Place::SunWalk);
  // Closing the shrine takes both: the place itself is barred, and the spot that leads to it
  // disappears.
  EXPECT_FALSE(game.progress().locaccessible[Place::SunShrine] || game.progress().ldetshow[44]);
}

}  // namespace
}  // namespace game::test
