// Moving about, and what a click does in a location or a closeup.
#include "engine/clock.h"
#include "game/locations/interactions.h"
#include "game/recorder.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using namespace world;

TEST(Locations, AnExitLeadsOnOrSaysWhyNot) {
  BareGame game;
  game.ClickSpot(0);
  EXPECT_THAT(game.heard.Take(), ElementsAre("remark msg003 4"));
  game.gc().SelectInventoryItem(Item::BankCard);
  game.ClickSpot(2);
  EXPECT_EQ(game.gc().inventory.HeldItem(), Item::BankCard) << "an exit takes no item";
  // The card is still in hand after the first try, so the right button comes before the exit is
  // tried again.
  game.MouseDown(engine::kRightButton);
  game.ClickSpot(2);
  game.WaitForRest();
  EXPECT_TRUE(game.gc().IsLocationAccessible(Place::HotelLobby));
  EXPECT_EQ(game.gc().view.fog, -1);
}

TEST(Locations, BackGoesBackUnlessSomethingIsInTheWay) {
  // Equal places mean that going back is refused. Where no remark is given, none is checked.
  const struct {
    int from, to;
    const char* remark = nullptr;
  } cases[] = {{Place::Park, Place::Crossroads},
               {Place::Laboratory, Place::Surgery},
               {Place::HotelLobby, Place::HotelLobby, "remark msg041 4"},
               {Place::TobysRoom, Place::TobysRoom, "remark msg027 4"},
               {Place::Pit, Place::Pit},
               {Place::GhostCrypt, Place::GhostCrypt}};
  for (const auto& c : cases) {
    BareGame game(c.from);
    game.gc().TryActivateBackButton();
    game.WaitForRest();
    EXPECT_EQ(game.progress().curloc, c.to);
    if (c.remark) {
      EXPECT_THAT(game.heard.Take({"remark"}), ElementsAre(c.remark));
    }
  }
}

TEST(Locations, AnArrivalEventHoldsThePlayerUpOnce) {
  BareGame game;
  game.gc().GoTo(Place::LanternStreet);
  // Waits for control and not for complete rest: the point is what happens when the player tries
  // to leave as soon as clicks count.
  ASSERT_TRUE(game.RunUntil([&] { return game.gc().IsGameInteractable(); }));
  game.ClickSpot(45);
  game.WaitForRest();
  EXPECT_EQ(game.progress().curloc, Place::LanternStreet);
  // The second arrival must add nothing, so the list below holds a single remark for both visits.
  game.Visit(Place::LanternStreet);
  EXPECT_THAT(game.heard.Take({"remark"}), ElementsAre("remark msg049 4"));
}

TEST(Locations, AnItemOnTheWrongSpotGoesBackWithARemark) {
  BareGame game(Place::TicketBooth, {Item::BankCard, Item::FairTicket});
  game.gc().SelectInventoryItem(Item::BankCard);
  game.ClickSpot(47);
  EXPECT_FALSE(game.gc().IsInventoryItemSelected());
  // Any of five remarks will do, from msg086 to msg090, as the one chosen is not fixed.
  EXPECT_THAT(game.heard.Take({"remark"}), ElementsAre(MatchesRegex("remark msg0(8[6-9]|90) 4")));

  // The same card on the same clerk is wrong while the ticket is carried and right without it, so
  // a player who has lost the ticket can pay for it.
  game.gc().RemoveInventoryItem(Item::FairTicket);
  EXPECT_TRUE(CheckForAction(game.gc(), Item::BankCard, 47)) << "the clerk has not been paid after all";
}

TEST(Locations, ALookGivesBackAnItemThatWasLost) {
  // Puts the game in a state of its own making: the axe counts as taken but is not carried.
  BareGame game({.arrange = [](Progress& p) { p.curloc = Place::WildGarden, p.actiondone[AC::AC_TAKE_072] = true; }});
  game.ClickSpot(216);
  EXPECT_TRUE(game.gc().HasInventoryItem(Item::Axe));
  EXPECT_THAT(game.heard.Take({"remark"}), ElementsAre("remark msg113 4"));
}

TEST(Locations, AScriptThatDoesNotExistLeavesThePlayerInControl) {
  BareGame game({.arrange = [](Progress& p) { p.curloc = Place::ShootingGallery, p.mg_done[7] = true; }});
  // With the gallery's game already won this click has no script left to run, and it must neither
  // lock the controls nor complain.
  game.ClickSpot(146);
  EXPECT_EQ(game.gc().ss, SS_NORMAL);
  EXPECT_EQ(game.Logged("There is no scripted action"), 0);
  game.gc().StartAction(800);
  // Returns only if the controller gets back to rest after the script that is not there.
  game.WaitForRest();
  EXPECT_EQ(game.Logged("There is no scripted action 800"), 1);
}

TEST(Locations, TheSwordCanBeTakenOnlyWhileTheGhostHoldsItUp) {
  BareGame game(Place::GhostCrypt);
  // A reference, so that the conditions below read the live flag in each frame and not a copy from
  // the start.
  const bool& reachable = game.progress().ldetshow[67];
  // The waits are limited: the sword must first come up within 4.1 seconds, and again within 11
  // seconds of going down.
  ASSERT_TRUE(game.RunUntil([&] { return reachable; }, 4.1));
  const double raised = engine::Clock::Now();
  ASSERT_TRUE(game.RunUntil([&] { return !reachable; }));
  EXPECT_NEAR(engine::Clock::Now() - raised, 3, 0.05);
  ASSERT_TRUE(game.RunUntil([&] { return reachable; }, 11));
  game.ClickSpot(67);
  game.WaitForRest();
  EXPECT_TRUE(game.gc().HasInventoryItem(Item::Sword));
  // Thirty seconds would be enough for several more rounds, so the ghost has stopped for good once
  // the sword is taken.
  EXPECT_FALSE(game.RunUntil([&] { return reachable; }, 30));
}

TEST(Locations, TheTwinkleVisitsTheShownSpotsInTurnOnTheEasiestLevel) {
  BareGame game;
  // Leaves a gap between rows 0 and 2, which the twinkle has to skip.
  game.progress().ldetshow[1] = false;
  const engine::Object& twinkle = game.Find("TwinkleHS");
  for (const int row : {0, 2, 42, 0}) {
    // A little over five seconds, the time between two visits, so that each run holds one move.
    // After row 42 it begins again at 0.
    game.Run(5.05);
    EXPECT_EQ(Vec2(twinkle.localPosition()), game.gc().view.DetailCentre(row)) << row;
  }
  game.progress().difflevel = 1;
  game.Run(6);
  // On the next level it stays where the last visit left it, although six seconds would have been
  // enough for a move.
  EXPECT_EQ(Vec2(twinkle.localPosition()), game.gc().view.DetailCentre(0));
}

TEST(Locations, AReplayEndsAtItsFirstChangeOfPlace) {
  harness::Game game;
  // Set before the visit, which starts the replay in the park. It is the step back out of it that
  // counts as the change of place.
  game.gc().saves.extrasMode = kReplayStarting;
  game.Visit(Place::Park);
  game.gc().TryActivateBackButton();
  game.Step(3);
  EXPECT_EQ(engine::Scenes::ActiveName(), "ExtrasMenu");
  // The controller goes with its scene, so game.gc() must not be used after this point.
  EXPECT_FALSE(GameController::_instance);
}

TEST(Takes, TheTicketBoothClosesOnlyBehindTheSecondOfItsLastTwoItems) {
  // Both orders are tried, as neither item alone may close the booth: whichever comes first leaves
  // the player inside with the entrance open.
  for (const auto& [first, second] : {std::pair{Item::Cheese, Item::BoneKey}, {Item::BoneKey, Item::Cheese}}) {
    BareGame game({.arrange = [](Progress& p) {
      p.curloc = Place::TicketBooth;
      p.ldetshow[47] = p.ldetshow[105] = false;  // the clerk has her mole
      p.ldetshow[90] = p.limgshow[171] = true;
    }});
    game.gc().Award(first);
    game.WaitForRest();
    EXPECT_EQ(game.progress().curloc, Place::TicketBooth);
    EXPECT_TRUE(game.progress().ldetshow[15]);
    game.gc().Award(second);
    game.WaitForRest();
    EXPECT_EQ(game.progress().curloc, Place::FairGate);
    EXPECT_FALSE(game.progress().ldetshow[15]);
  }
}

TEST(Takes, EachRingIsAnAchievementAndAllFourAnother) {
  BareGame game(Place::PalmHouse);
  // Taken out of order on purpose: each ring must report its own number, and the common
  // achievement must wait for the fourth, whichever that is.
  for (const int ring : {Item::DawnRing, Item::NightRing, Item::NoonRing, Item::DuskRing}) {
    game.gc().Award(ring);
    game.WaitForRest();
  }
  EXPECT_THAT(game.heard.Take({"achieved"}), ElementsAre("achieved _ring_03", "achieved _ring_01", "achieved _ring_04",
                                                         "achieved _ring_02", "achieved all_rings"));
}

TEST(Closeups, CloseOnAClickOutsideButTheCashMachineKeepsThePlayer) {
  BareGame game(Place::HotelLobby, {Item::BankCard});
  GameController& gc = game.gc();
  const auto open = [&] {
    game.ClickSpot(39);
    game.WaitForRest();
    ASSERT_TRUE(gc.IsCloseupActive());
  };
  open();
  gc.TryActivateBackButton();
  // Two pixels within the background's corner still count as inside, so the closeup stays, as it
  // did after the back button.
  game.ClickAt(gc.closeup.rcClUpBG.min() + 2.f);
  EXPECT_TRUE(gc.IsCloseupActive());
  game.ClickAt({1000, 20});
  EXPECT_FALSE(gc.IsCloseupActive());

  open();
  game.Use(Item::BankCard, 1);
  game.WaitForRest();
  game.ClickDetail(3);  // the notes, but not the card
  game.WaitForRest();
  // Four ways out are tried in turn: a click outside, closing, travel and a hint. Each brings the
  // same remark, and the hint fails as well.
  game.ClickAt({1000, 20});
  gc.TryCloseCloseup();
  game.Step();
  gc.SwitchToScene(Place::HotelFront);
  gc.TryActivateHint();
  game.WaitForRest();
  EXPECT_EQ(gc.progress.curclup, 0);
  EXPECT_THAT(game.heard.Take({"remark", "hint"}),
              ElementsAre("remark msg008 4", "remark msg008 4", "remark msg008 4", "remark msg008 4", "hint failed"));
  game.ClickDetail(2);
  game.WaitForRest();
  // Taking the card ends the hold. The closeup shuts by itself, and its spot in the lobby is gone.
  EXPECT_FALSE(gc.IsCloseupActive() || gc.progress.ldetshow[39]);
}

TEST(Closeups, TheShoePolisherRunsOnInAResumedGameAndStopsWhenLeft) {
  // These flags are how a saved game looks while the machine is running: its other two details
  // hidden, 16 shown. The video is not saved, so it has to be started anew from them.
  harness::Game game({.arrange = [](Progress& p) {
    p.curloc = Place::HotelCorridor;
    p.curclup = 12;
    p.cdetshow[14] = p.cdetshow[15] = false;
    p.cdetshow[16] = true;
  }});
  ASSERT_TRUE(game.gc().stage.spvActVid0);
  EXPECT_TRUE(game.gc().stage.spvActVid0->isEnabled());
  game.ClickAt({1000, 20});
  EXPECT_FALSE(game.gc().stage.spvActVid0);
  // Leaving puts the machine back to its beginning, so detail 14 can be used again.
  EXPECT_TRUE(game.progress().cdetshow[14]);
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(Map, TravelLeavesCloseupsAndScenesBehindAndInterruptsNothing) {
  BareGame game(Place::Watermill);
  GameController& gc = game.gc();
  game.ClickSpot(9);
  // Asked for while the scene is still opening, so the travel is dropped and not carried out
  // later.
  gc.SwitchToScene(Place::Park);
  game.WaitForRest();
  // One past the last location. It is ignored, and the player stays where they are.
  gc.SwitchToScene(LOC::NUMLOCS);
  EXPECT_EQ(gc.progress.curloc, Place::Watermill);
  ASSERT_EQ(gc.progress.curhos, 0);

  gc.SwitchToScene(Place::Park);
  game.WaitForRest();
  EXPECT_FALSE(gc.IsHogSceneActive());
  game.ClickSpot(189);
  ASSERT_TRUE(gc.IsCloseupActive());
  gc.SwitchToScene(Place::Jetty);
  game.WaitForRest();
  EXPECT_FALSE(gc.IsCloseupActive() || gc.stage.spBlack->isEnabled());
  // The refused journeys left no trace here: after the scene only the two that were carried out
  // are announced.
  EXPECT_THAT(game.heard.Take({"location", "scene"}), ElementsAre("scene 0", "location 25", "location 26"));
}

}  // namespace
}  // namespace game::test
