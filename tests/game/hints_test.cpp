// Where hints point.
#include "game/recorder.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace world;

std::vector<std::string> AskForHint(BareGame& game) {
  game.progress().hintfull = true;
  game.gc().TryActivateHint();
  game.Step();
  return game.heard.Take({"hint"});
}

TEST(Hints, TheWayCostsNothingAndASpotTheWholeMeter) {
  BareGame game;
  GameController& gc = game.gc();
  EXPECT_THAT(AskForHint(game), ElementsAre("hint way"));
  EXPECT_EQ(game.heard.hint_spot, gc.view.DetailCentre(2));
  EXPECT_EQ(gc.GetHintLocationIndex(), Place::Reception);
  EXPECT_EQ(gc.GetHintLevel(), 1);

  gc.progress.locaccessible[Place::HotelLobby] = false;
  EXPECT_THAT(AskForHint(game), ElementsAre("hint failed"));
  EXPECT_EQ(gc.GetHintLocationIndex(), -1);
  gc.progress.locaccessible[Place::HotelLobby] = true;

  game.SolveUpTo(AC::AC_USE_000_001_1);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint back", "hint way"));
  game.Visit(Place::HotelLobby);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint spot 0"));
  EXPECT_EQ(gc.progress.curclup, 0);
  EXPECT_EQ(game.heard.hint_spot, gc.closeup.DetailCentre(1));
  EXPECT_EQ(gc.GetHintLevel(), 0);
}

TEST(Hints, WaitWhileAnItemIsHeldAndFailWhileTheTutorialLeads) {
  BareGame game;
  game.gc().SelectInventoryItem(Item::BankCard);
  EXPECT_THAT(AskForHint(game), IsEmpty());
  game.progress().tutorialon = true;
  game.progress().curtutmsg = 0;
  game.gc().UnselectInventoryItem();
  game.Step();
  EXPECT_THAT(game.heard.Take({"hint"}), ElementsAre("hint failed"));
}

TEST(Hints, PointAtSomethingThatCanBeDone) {
  BareGame game;
  GameController& gc = game.gc();
  game.SolveUpTo(AC::AC_USE_106_016);
  game.Visit(Place::HotelCorridor);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint spot 4")) << "the machine needs a coin first";
  EXPECT_EQ(game.heard.hint_spot, gc.closeup.DetailCentre(14));

  game.SolveUpTo(AC::AC_MG_007);
  game.Visit(Place::ShootingGallery);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint spot -1"));
  EXPECT_EQ(game.heard.hint_spot, gc.minigames.HintSpot(7));

  game.SolveUpTo(AC::AC_TAKE_052_1);
  gc.progress.actiondone[AC::AC_CLICK_138] = false;  // a talk that can be left out
  EXPECT_THAT(AskForHint(game), ElementsAre("hint spot -1"));
  EXPECT_EQ(game.heard.hint_spot, gc.view.DetailCentre(167));
}

// Does what the hint shows. Each location detail is given its own row as its x, so that a hint names it.
void FollowHint(BareGame& game) {
  GameController& gc = game.gc();
  const AC::WalkthroughStep& step = AC::ACTION[gc.progress.NextStep()];
  if (gc.IsHogSceneActive()) {
    gc.SkipHOGScene();
    return;
  }
  if (step.location == gc.progress.curloc && step.kind == AC::StepKind::Minigame) return gc.solver.PerformNextAction();

  // A minigame's skip meter stands in the hint button's place.
  gc.gui.spBtnSkip->Disable();
  gc.gui.spSkipMeter->Disable();
  gc.requests.apiRequestHint = true;
  gc.hints.Give();
  const std::vector<std::string> hint = game.heard.Take({"hint"});
  ASSERT_THAT(hint, testing::Not(testing::Contains("hint failed"))) << game.Describe();
  game.WaitForRest();
  if (hint.front() == "hint back") return gc.TryActivateBackButton();

  const int item = game.heard.hint_item;
  if (item >= 0) {
    const int entry = _IsInventoryItemNewspaper(item) ? gc.inventory.NewspaperEntry() : gc.inventory.InvObjInd(item);
    ASSERT_TRUE(entry >= 0 && gc.SelectInventoryItem(gc.progress.Inv[entry])) << game.Describe();
  }
  if (gc.IsCloseupActive()) return game.ClickAt(game.heard.hint_spot);
  int row = static_cast<int>(game.heard.hint_spot.x);
  if (row == 47 && gc.progress.ldetshow[105]) row = 105;  // the clerk has two spots with one outline
  ASSERT_TRUE(game.RunUntil([&] { return gc.progress.ldetshow[row]; })) << game.Describe();
  game.ClickSpot(row);
}

TEST(Hints, AloneLeadThroughTheWholeStory) {
  BareGame game;
  game.platform().frameSeconds = 0.05f;
  for (int row = 0; row < LD::NUMLOCDETS; ++row) game.gc().outlines.LDetBounds[row].mean_x = static_cast<float>(row);
  for (int moves = 0; game.progress().NextStep() < AC::NUMACTIONS - 1; ++moves) {
    ASSERT_LT(moves, 2000) << game.Describe();
    ASSERT_NO_FATAL_FAILURE(FollowHint(game));
    game.Settle();
  }
}

}  // namespace
}  // namespace game::test
