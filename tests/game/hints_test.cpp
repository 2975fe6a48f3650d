// Where hints point.
#include <random>

#include "game/locations/interactions.h"
#include "game/recorder.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace world;

std::vector<std::string> AskForHint(BareGame& game) {
  // Filled by hand, so that the answer does not depend on how long the game has run or how many
  // hints went before.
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
  // Showing the way leaves the meter full, whereas the hint at a spot further down empties it.
  EXPECT_EQ(gc.GetHintLevel(), 1);

  // With the lobby closed there is no way to point along. The hint then fails, and the location
  // reported before is taken back to -1.
  gc.progress.locaccessible[Place::HotelLobby] = false;
  EXPECT_THAT(AskForHint(game), ElementsAre("hint failed"));
  EXPECT_EQ(gc.GetHintLocationIndex(), -1);
  gc.progress.locaccessible[Place::HotelLobby] = true;

  game.SolveUpTo(AC::AC_USE_000_001_1);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint back", "hint way"));
  game.Visit(Place::HotelLobby);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint spot 0"));
  // The number in "hint spot 0" is a closeup. The hint has opened it by itself, and the point it
  // gives lies inside it.
  EXPECT_EQ(gc.progress.curclup, 0);
  EXPECT_EQ(game.heard.hint_spot, gc.closeup.DetailCentre(1));
  EXPECT_EQ(gc.GetHintLevel(), 0);
}

TEST(Hints, WaitWhileAnItemIsHeldAndFailWhileTheTutorialLeads) {
  BareGame game;
  game.gc().SelectInventoryItem(Item::BankCard);
  // An item in hand puts the request off without an answer. It is kept, and gets its answer below
  // once the item is put back.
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
  // The 4 is the closeup that holds detail 14. A -1, as in the cases below, means that the spot is
  // in the location itself or on a minigame's board.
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

  game.SolveUpTo(AC::AC_USE_059_241);
  // The swap leaves the original fish in the bag at a stage where the copy is expected, as happens
  // when the two are used in the other order. The hint must still find something that can be done.
  gc.RemoveInventoryItem(Item::CopiedFish);
  gc.AddInventoryItem(Item::OriginalFish);
  EXPECT_THAT(AskForHint(game), ElementsAre("hint spot 58")) << "the copy was hung up first";
}

// Does what the hint shows.
void FollowHint(BareGame& game) {
  // Makes one move per call, and the caller repeats it until the story has moved on. Outside
  // closeups it relies on NameDetailsByTheirCentres having been called for this game.
  GameController& gc = game.gc();
  const AC::WalkthroughStep& step = AC::ACTION[gc.progress.NextStep()];
  if (gc.IsHogSceneActive()) {
    gc.SkipHOGScene();
    return;
  }
  // A board is not played by clicks here: the solver makes its next move. This applies only when
  // the walkthrough's step is in the present location.
  if (step.location == gc.progress.curloc && step.kind == AC::StepKind::Minigame) return gc.solver.PerformNextAction();

  // A minigame's skip meter stands in the hint button's place.
  gc.gui.spBtnSkip->Disable();
  gc.gui.spSkipMeter->Disable();
  // The request is set and answered in the same breath, so the recorder holds the answer without a
  // frame having to pass.
  gc.requests.apiRequestHint = true;
  gc.hints.Give();
  const std::vector<std::string> hint = game.heard.Take({"hint"});
  ASSERT_THAT(hint, testing::Not(testing::Contains("hint failed"))) << game.Describe();
  // The hint may itself have opened a closeup, which has to settle before its spot can be clicked.
  game.WaitForRest();
  // Only one step back is made. The next call asks again from the new place.
  if (hint.front() == "hint back") return gc.TryActivateBackButton();

  const int item = game.heard.hint_item;
  if (item >= 0) {
    // Newspaper pages share one entry, which may carry another page's number, so a page cannot be
    // looked up by its own.
    const int entry = _IsInventoryItemNewspaper(item) ? gc.inventory.NewspaperEntry() : gc.inventory.InvObjInd(item);
    ASSERT_TRUE(entry >= 0 && gc.SelectInventoryItem(gc.progress.Inv[entry])) << game.Describe();
  }
  if (gc.IsCloseupActive()) return game.ClickAt(game.heard.hint_spot);
  // In a location the x is not a place on the screen but the number of the detail, put there by
  // NameDetailsByTheirCentres.
  int row = static_cast<int>(game.heard.hint_spot.x);
  if (row == 47 && gc.progress.ldetshow[105]) row = 105;  // the clerk has two spots with one outline
  // Some details are there only part of the time, like the sword that the ghost holds up, so the
  // click waits for its turn.
  ASSERT_TRUE(game.RunUntil([&] { return gc.progress.ldetshow[row]; })) << game.Describe();
  game.ClickSpot(row);
}

// Each location detail is given its own row as its x, so that a hint names it.
void NameDetailsByTheirCentres(BareGame& game) {
  for (int row = 0; row < LD::NUMLOCDETS; ++row) game.gc().outlines.LDetBounds[row].mean_x = static_cast<float>(row);
}

TEST(Hints, AloneLeadThroughTheWholeStory) {
  BareGame game;
  game.platform().frameSeconds = 0.05f;
  NameDetailsByTheirCentres(game);
  for (int moves = 0; game.progress().NextStep() < AC::NUMACTIONS - 1; ++moves) {
    // Stops hints that lead in a circle, which would otherwise keep the loop running for ever.
    ASSERT_LT(moves, 2000) << game.Describe();
    // An assertion that fails in the helper returns only from the helper. This passes the failure
    // on and ends the test.
    ASSERT_NO_FATAL_FAILURE(FollowHint(game));
    game.Settle();
  }
}

bool IsOnTheMap(const GameController& gc, int place) {
  // The yard is named on its own because its number does not lie above the gate lock's, as the
  // others of that chapter do.
  const bool in_second_chapter = place == Place::FactoryYard || place > Place::GateLock;
  return gc.IsNavigationMapAvailable(gc.progress.curloc) && gc.IsLocationAccessible(place) && place != Place::Lift &&
         in_second_chapter == (gc.GetCurrentChapter() == 1);
}

// Does one thing that the view allows, with no regard to the walkthrough. Minigames are left alone.
void Stray(BareGame& game, std::mt19937& random) {
  GameController& gc = game.gc();
  const Progress& p = gc.progress;
  if (gc.IsHogSceneActive()) return random() % 4 ? void(gc.SkipHOGScene()) : gc.TryActivateBackButton();
  // Drawn even if no travel follows. The choices depend on the order of the draws, so one draw
  // more or less changes the whole run of a seed.
  const int place = static_cast<int>(random() % LOC::NUMLOCS);
  if (random() % 4 == 0 && IsOnTheMap(gc, place)) return gc.SwitchToScene(place);

  std::vector<int> spots = gc.IsCloseupActive() ? gc.closeup.curclupdetidx : gc.view.curlocdetidx;
  std::erase_if(spots, [&](int row) { return !(gc.IsCloseupActive() ? p.cdetshow[row] : p.ldetshow[row]); });
  // One choice more than there are spots, and the last one means leaving. With three spots that is
  // 3. With none it is 0, which also means leaving, so spots[choice] stays within the list.
  const std::size_t choice = random() % (spots.size() + 1);
  // An open board that is still unsolved is left at once, whatever was chosen.
  const bool at_board = gc.curmg >= 0 && p.mg_solvable[gc.curmg] && !p.mg_done[gc.curmg];
  if (at_board || choice == spots.size()) {
    return gc.IsCloseupActive() ? gc.TryCloseCloseup() : gc.TryActivateBackButton();
  }

  for (int entry = 0; entry < p.numinvobjs; ++entry) {
    const int item = p.Inv[entry];
    // Coins and newspapers are passed over, and each other item is tried about every second time.
    if (item == Item::Coin || _IsInventoryItemNewspaper(item) || random() % 2) continue;
    gc.SelectInventoryItem(item);
    // An item that does something here ends the move. Otherwise it is put back before the next one
    // is tried.
    if (CheckForAction(gc, item, spots[choice])) return;
    gc.UnselectInventoryItem();
  }
  gc.IsCloseupActive() ? game.ClickDetail(spots[choice]) : game.ClickSpot(spots[choice]);
}

// Takes what the cash machine or the ticket booth will not be left with, as their remarks ask.
bool TakeWhatHoldsThePlayer(BareGame& game) {
  // Returns whether something was taken, so that the caller asks for no hint in that move. Only
  // one thing is taken at a time, the other on a later call.
  const Progress& p = game.progress();
  const bool at_machine = p.curclup == 0 && (p.cdetshow[2] || p.cdetshow[3]);
  const bool at_booth = p.curloc == Place::TicketBooth && (p.ldetshow[48] || p.ldetshow[49]);
  if (at_machine) game.ClickDetail(p.cdetshow[2] ? 2 : 3);
  if (at_booth) game.ClickSpot(p.ldetshow[48] ? 48 : 49);
  return at_machine || at_booth;
}

class StrayingPlayer : public testing::TestWithParam<int> {};

// Now and then the player strays for long enough to do things far ahead of their turn.
TEST_P(StrayingPlayer, IsLedOnToTheLastRingByHints) {
  BareGame game;
  game.platform().frameSeconds = 0.2f;
  NameDetailsByTheirCentres(game);
  std::mt19937 random(GetParam());
  const Progress& p = game.progress();
  const auto nearly_done = [&] { return p.cimgshow[41]; };  // the third ring is in; the fourth ends the controller
  const auto settle = [&] {
    game.MoveMouse({0, 0});  // a board keeps every frame in which the pointer rests on one of its pieces
    game.Step(2);
    game.Settle();
  };
  while (!nearly_done()) {
    // Eleven times in twelve the player makes at most 9 moves astray; the twelfth time it can be
    // up to 1499.
    for (auto moves = random() % 12 ? random() % 10 : random() % 1500; moves > 0 && !nearly_done(); --moves) {
      Stray(game, random);
      settle();
    }
    // Drops what was heard while straying, as FollowHint takes the first hint in the list for the
    // answer to its own request.
    game.heard.Take();
    // The hints have to bring the story on by one step within 100 moves. After that the player
    // strays again from wherever that led.
    for (int step = p.NextStep(), moves = 0; p.NextStep() == step && !nearly_done(); ++moves) {
      ASSERT_LT(moves, 100) << game.Describe();
      if (!TakeWhatHoldsThePlayer(game)) {
        ASSERT_NO_FATAL_FAILURE(FollowHint(game));
      }
      settle();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrayingPlayer, testing::Values(0, 61));

}  // namespace
}  // namespace game::test
