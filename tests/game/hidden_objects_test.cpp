// Finding, hinting and completing in a hidden-object scene.
#include "game/recorder.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using namespace world;

// The tests share one scene: kEntry is the location detail that opens it, and kRiddle is its
// object with three texts of its own in place of a plain name.
constexpr int kScene = 0;
constexpr int kEntry = 9;
constexpr int kRiddle = 2;

class HiddenObjects : public testing::Test {
 protected:
  void Enter() {
    game.ClickSpot(kEntry);
    game.WaitForRest();
  }
  void Click(int object) { game.ClickAt(game.PointOnObject(object)); }

  BareGame game{Place::Watermill};
  GameController& gc = game.gc();
};

TEST_F(HiddenObjects, OnlyAListedObjectThatNobodyRefusesIsFoundAndItStaysFound) {
  Enter();
  ASSERT_EQ(game.heard.hidden_objects.size(), 16U);
  EXPECT_EQ(game.heard.hidden_objects[1].textKey, "hos000ho01");
  EXPECT_THAT(game.heard.hidden_objects[kRiddle].specialTextKeys,
              ElementsAre("hos000ho02_0", "hos000ho02_1", "hos000ho02_2"));

  // A -1 leaves a place on the list empty.
  gc.SetListedHogItems({1, kRiddle, -1});
  game.heard.refused_object = kRiddle;
  // Each click stands for one case: 0 is not listed, the riddle is listed but refused by the
  // listener, and 1 is both listed and allowed.
  for (const int object : {0, kRiddle, 1}) Click(object);
  EXPECT_THAT(game.heard.Take({"found"}), ElementsAre("found 1"));

  // Going back takes two presses: the first leaves the scene open, the second leaves it.
  for (const bool collecting : {true, false}) {
    gc.TryActivateBackButton();
    game.WaitForRest();
    EXPECT_EQ(gc.IsHogSceneActive(), collecting);
  }
  Enter();
  // One fewer than the 16 of the first visit, as the object found then is not offered again.
  EXPECT_EQ(game.heard.hidden_objects.size(), 15U);
}

TEST_F(HiddenObjects, ARiddleIsHintedLastAndThenSolved) {
  Enter();
  // The riddle stands first on the list both times. With object 5 beside it the hint goes to 5,
  // and only when nothing plain is left does it go to the riddle.
  for (const int plain : {5, -1}) {
    gc.SetListedHogItems({kRiddle, plain});
    // A hint empties the meter, so it is filled by hand before each request.
    gc.progress.hintfull = true;
    gc.TryActivateHint();
    game.Step();
  }
  EXPECT_THAT(game.heard.Take({"hint object"}), ElementsAre("hint object 5", "hint object 2"));
  // The hint on the riddle also solves it, which brings its row down to 0.
  EXPECT_EQ(gc.progress.mhovar[HOS::MysteryRow(kScene, kRiddle)], 0);
  EXPECT_EQ(gc.progress.num_hog_hints_used, 2);
}

TEST_F(HiddenObjects, TheLastObjectGivesTheRewardAndClosesTheEntry) {
  // Outside a scene there is nothing to skip, and the call says so by returning false.
  EXPECT_FALSE(gc.SkipHOGScene());
  Enter();
  EXPECT_TRUE(gc.SkipHOGScene());
  game.WaitForRest();
  EXPECT_THAT(game.heard.Take({"reward", "location"}), ElementsAre("reward 2", "location 7"));
  EXPECT_TRUE(gc.HasInventoryItem(Item::HouseKey) && gc.progress.actiondone[AC::AC_HOS_000]);
  EXPECT_FALSE(gc.progress.ldetshow[kEntry]);
}

TEST_F(HiddenObjects, ASceneWithNothingLeftCompletesAtOnce) {
  // With every object marked as found there is nothing left to list or click. The scene must
  // notice this on entry, or the player could never earn the key.
  gc.progress.hofound[kScene].fill(true);
  Enter();
  EXPECT_EQ(game.Logged("Detected Broken HOG state"), 1);
  EXPECT_TRUE(gc.HasInventoryItem(Item::HouseKey));
}

TEST_F(HiddenObjects, AreFoundWhereTheBuiltInZoomShowsThem) {
  Enter();
  const Vec2 point = game.PointOnObject(3);
  // The mouse counts y from the bottom and the point from the top, so it is turned over within the
  // screen's height.
  game.MoveMouse({point.x, SCRH - 1 - point.y});  // the zoom keeps what lies under the pointer in place
  gc.Enter(SS_HOSSCALE);
  game.WaitForRest();
  EXPECT_EQ(gc.hidden_objects.HiddenSprite(3)->m_Scale, Vec2(2));
  // The unzoomed point still hits object 3 because the pointer stood on it when the zoom began.
  game.ClickAt(point);
  EXPECT_THAT(game.heard.Take({"found"}), ElementsAre("found 3"));
}

}  // namespace
}  // namespace game::test
