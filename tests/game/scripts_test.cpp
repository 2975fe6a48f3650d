// The scripts where the player has a choice, can go wrong, or has to be waited for.
#include <gmock/gmock.h>

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "harness/game.h"
#include "save/player_prefs_x.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Stands in for the interface.
struct Audience final : bridge::BaseGameListener {
  void OnShowDialog(std::string_view textKey, bool) override { lines.emplace_back(textKey); }
  void OnAchievementUnlocked(std::string_view name) override { achievements.emplace_back(name); }
  // The answer decides how a story video goes on: with true the game hands over and its controller
  // ends, with false the script stays where it is.
  bool RequestPlayIngameVideo(std::string_view videoName) override {
    videos.emplace_back(videoName);
    return takes_videos;
  }

  bool takes_videos = true;
  std::vector<std::string> lines, achievements, videos;
};

// No location scene is loaded here, so every video fails: no script may hang for that.
class Scripts : public testing::Test {
 protected:
  // Can be called again within a test: emplace destroys the previous game before it builds the new
  // one. The audience is then created anew, so pointers and records from before are gone.
  void Begin(int location, std::vector<int> items, const std::function<void(Progress&)>& arrange = {}) {
    const auto place = [&](Progress& p) {
      p.curloc = location;
      p.number7comment = p.ombrelpeaks0done = true;
      // Runs last, so a test can override the location and the two flags set above.
      if (arrange) arrange(p);
    };
    game.emplace(harness::GameOptions{.arrange = place, .items = items, .with_interface = false});
    audience = &engine::Scenes::CreateObject("Audience").Add<Audience>();
  }

  // Returns at once with the script still running, for tests that look at it midway or whose
  // script never comes to rest.
  void Start(int action, int entry = 0) { game->gc().StartAction(action, entry); }
  void Run(int action, int entry = 0) {
    Start(action, entry);
    game->WaitForRest();
  }
  void Use(int item, int action, int entry = 0) {
    // Selecting fails if the item is not carried, so every Use also checks that an earlier step
    // has left it in the inventory.
    ASSERT_TRUE(game->gc().SelectInventoryItem(item));
    Run(action, entry);
  }
  void ClickAfterAWhile() {
    game->Run(20);
    // Still being in the action after this long shows that the script waits for the click and not
    // for a timer.
    ASSERT_EQ(game->gc().ss, SS_ACTION);
    game->ClickAt({512, 300});
    game->WaitForRest();
  }
  bool Carries(int item) const { return game->gc().HasInventoryItem(item); }
  Progress& p() const { return game->progress(); }

  std::optional<harness::Game> game;
  Audience* audience = nullptr;
};

TEST_F(Scripts, AConversationKeepsItsLineUntilTheClick) {
  Begin(Place::Inn, {});
  Start(511);
  game->Run(20);
  // Message 16 is still up although no video could play and nobody has clicked.
  EXPECT_EQ(game->gc().messages.curmsg, 16);
  ClickAfterAWhile();
  EXPECT_EQ(game->gc().messages.curmsg, -1);
  EXPECT_TRUE(p().ldetshow[144] && p().actiondone[AC::AC_CLICK_143]);
}

TEST_F(Scripts, EmilSpeaksHisThreeLinesAndRelightsTheLantern) {
  Begin(Place::NumberSeven, {Item::ColdLantern});
  Start(502);
  // Long enough for all three lines, yet just short of the end, so the lantern must still be the
  // cold one. The script then has to finish within the short wait below.
  game->Run(43);
  EXPECT_THAT(audience->lines, ElementsAre("msg012", "msg013", "msg015"));
  EXPECT_TRUE(Carries(Item::ColdLantern));
  game->WaitForRest(2);
  EXPECT_TRUE(Carries(Item::LitLantern) && !Carries(Item::ColdLantern));
  EXPECT_EQ(p().curloc, Place::LanternStreet);
}

TEST_F(Scripts, TheCashMachineStaysShutWhileItsNotesAreCarried) {
  Begin(Place::Reception, {Item::BankCard, Item::Banknotes}, [](Progress& p) { p.ldetshow[39] = false; });
  // Refused while the notes are carried, but the card is not used up: the second Use needs it
  // again.
  Use(Item::BankCard, 0, 20);
  EXPECT_FALSE(p().ldetshow[39]);
  game->gc().RemoveInventoryItem(Item::Banknotes);
  Use(Item::BankCard, 0, 20);
  EXPECT_TRUE(p().ldetshow[39]);
}

TEST_F(Scripts, WilfCannotBeAskedForTheGliderOnceHeHasIt) {
  Begin(Place::Barricade, {Item::ToyGlider});
  Use(Item::ToyGlider, 47);
  EXPECT_EQ(p().curloc, Place::TinkersRow);
  // The detail must be hidden as soon as the glider is handed over, or the conversation could be
  // started once more.
  EXPECT_FALSE(p().ldetshow[136]);
  EXPECT_TRUE(p().actiondone[AC::AC_USE_047_137]);
}

TEST_F(Scripts, TheCrowbarLastsForBothUsesInTheOtherOrder) {
  Begin(Place::LumleyHall, {Item::Crowbar});
  // The first use must leave the crowbar in the inventory, whichever place it happens in. Only the
  // second one, in closeup 20, may take it away.
  Use(Item::Crowbar, 18);
  game->Visit(Place::Park);
  game->gc().closeup.Open(20);
  Use(Item::Crowbar, 18, 10);
  EXPECT_FALSE(Carries(Item::Crowbar));
}

TEST_F(Scripts, ThePileOfClippingsShrinksToItsHighestPage) {
  Begin(Place::Pinboard, {Item::Clipping1}, [](Progress& p) {
    // Pages are counted from 0, so the first and third are in hand. The inventory shows the whole
    // pile as a single item.
    p.newsinhand = {true, false, true, false, false, false};
    p.numnewsinhand = p.newstoplace = 2;
  });
  Use(Item::Clipping1, 26);
  // With page 0 pinned up, only index 2 is left, and the pile turns into the third clipping.
  EXPECT_EQ(p().Inv[0], Item::Clipping3);
  EXPECT_FALSE(p().ldetshow[115]);
  // Chooses the page to be pinned up next; it has to be one that is still in hand.
  game->gc().currentnews = 2;
  Use(Item::Clipping3, 26);
  EXPECT_EQ(p().Inv[0], Item::None);
  // Images 59 and 61 belong to pages 0 and 2, that is 59 plus the index. Detail 115 appears only
  // when no page is left to place.
  EXPECT_TRUE(p().ldetshow[115] && p().limgshow[59] && p().limgshow[61] && p().actiondone[AC::AC_USE_028_102]);
}

TEST_F(Scripts, TheFifthFlowerOpensTheGateWhicheverItIs) {
  const std::vector<int> flowers = {Item::Violet, Item::Daisy, Item::Tulip, Item::Sunflower, Item::Rose};
  Begin(Place::LanternStreet, flowers, [](Progress& p) { p.curclup = 5; });
  for (const int flower : flowers) {
    EXPECT_FALSE(p().ldetshow[6]);
    // A flower's item number is also the number of its script. The gate is checked before every
    // use, so it must still be shut when only the fifth is missing.
    Use(flower, flower);
  }
  EXPECT_TRUE(p().ldetshow[6]);
  EXPECT_THAT(audience->achievements, ElementsAre("flower_lock"));
}

TEST_F(Scripts, EachBookOpensOneMorePetal) {
  // Here too item and script share a number. The order is mixed because progress must depend on
  // how many books are shelved, not on which.
  const std::vector<int> books = {73, 62, 65, 61, 64, 63};
  Begin(Place::Library, books);
  for (int shelved = 1; const int book : books) {
    Use(book, book);
    // One image at a time is shown: 190 after the first book, 192 after the third, and none of the
    // five after the sixth, when detail 261 takes over.
    for (int petals = 1; petals <= 5; ++petals) EXPECT_EQ(p().limgshow[189 + petals], petals == shelved);
    EXPECT_EQ(p().ldetshow[261], shelved == 6);
    // The count goes up here, so this check has to stay the last one in the loop.
    EXPECT_EQ(p().limgshow[135], shelved++ < 6);
  }
}

TEST_F(Scripts, TheCopiedFishMayGoFirst) {
  Begin(Place::DolphinPool, {Item::OriginalFish, Item::CopiedFish});
  Use(Item::CopiedFish, 59);
  // Whichever fish goes first completes the step 058_241, so the copy ticks it off although its
  // own number is 59. Image 154 waits for both.
  EXPECT_TRUE(p().actiondone[AC::AC_USE_058_241] && Carries(Item::OriginalFish) && !p().limgshow[154]);
  Use(Item::OriginalFish, 58);
  EXPECT_TRUE(p().actiondone[AC::AC_USE_059_241] && p().limgshow[154]);
}

TEST_F(Scripts, ThingsUsedTooEarlyInThePitAreKeptOrCanBeTakenBack) {
  // Both taking steps begin as done, so that the checks below can see them undone again.
  Begin(Place::Pit, {Item::Pulley, Item::Saw, Item::Barrel, Item::Weight},
        [](Progress& p) { p.actiondone[AC::AC_TAKE_052_1] = p.actiondone[AC::AC_TAKE_051_2] = true; });
  Use(Item::Pulley, 48);
  EXPECT_EQ(game->gc().messages.curmsg, 101);
  Use(Item::Saw, 50);
  EXPECT_EQ(game->gc().messages.curmsg, 63);
  EXPECT_TRUE(Carries(Item::Pulley) && Carries(Item::Saw));
  Run(514);
  EXPECT_EQ(game->gc().messages.curmsg, 37);

  Use(Item::Barrel, 52, 10);
  // The barrel now lies in the pit as detail 167. Its taking step is open again, so it can be
  // fetched back, and the step that would use it up is not done.
  EXPECT_TRUE(p().ldetshow[167] && !p().actiondone[AC::AC_TAKE_052_1] && !p().actiondone[AC::AC_USE_052_170]);
  Use(Item::Weight, 51);
  EXPECT_TRUE(p().ldetshow[173] && !p().actiondone[AC::AC_TAKE_051_2] && !p().actiondone[AC::AC_USE_051_171]);
}

TEST_F(Scripts, TheWrongCoffeeReopensTheMachine) {
  Begin(Place::KeepersLodge, {Item::Coffee}, [](Progress& p) {
    p.mg8_sugarchosen = p.mg8_milkchosen = p.mg8_coffeechosen = 1;
    p.actiondone[AC::AC_MG_008] = true;
    p.ldetshow[245] = p.locaccessible[Place::CoffeeMachine] = false;
  });
  Start(54);
  ClickAfterAWhile();
  // Everything the machine had closed is open again, and the step counts as not done, so the
  // coffee can be made anew. A choice of -1 means that none was made.
  EXPECT_TRUE(p().ldetshow[245] && p().locaccessible[Place::CoffeeMachine]);
  EXPECT_FALSE(p().actiondone[AC::AC_MG_008] || Carries(Item::Coffee));
  EXPECT_EQ(p().mg8_coffeechosen, -1);
}

TEST_F(Scripts, OnlyTheFirstTwoRidesAreShown) {
  Begin(Place::Surgery, {});
  for (const int floor : {Place::Laboratory, Place::Surgery, Place::Laboratory}) {
    // Read before the ride, because the ride itself uses up one animation.
    const bool shown = p().nRemainingElevatorAnimations > 0;
    // Cleared each time, so that a visit to the lift proves that this very ride was shown.
    p().locvisited[Place::Lift] = false;
    Run(518);
    EXPECT_EQ(p().curloc, floor);
    EXPECT_EQ(p().locvisited[Place::Lift], shown);
  }
  EXPECT_EQ(p().nRemainingElevatorAnimations, 0);

  game->Visit(Place::TeleporterRoom);
  Run(519);
  EXPECT_EQ(game->gc().messages.curmsg, 112);
  // The teleporter answers with a message, and the attempt must not cost one of its animations.
  EXPECT_EQ(p().nRemainingTeleport1Animations, 2);
}

TEST_F(Scripts, AStoryVideoIsHandedOverWithTheGameSavedBeyondIt) {
  for (const auto& [action, video, location] :
       {std::tuple{508, "ombrel1", Place::LumleyHall}, {509, "ombrel2", Place::FactoryYard}}) {
    Begin(Place::GreatGate, {});
    Start(action);
    // Handing over destroys the controller, so from here on only the audience and the file can be
    // asked.
    ASSERT_TRUE(game->RunUntil([] { return !GameController::_instance; }));
    EXPECT_THAT(audience->videos, ElementsAre(video));
    save::GameState file(save::PlayerPrefsX::gameState().filename());
    ASSERT_TRUE(file.Load());
    // The saved location is the one beyond the video, so resuming does not start from before it.
    EXPECT_EQ(file.GetParsed("p0_curloc", -1), location);
  }
}

TEST_F(Scripts, TheControllerCanPlayTheStoryVideosItself) {
  Begin(Place::LumleyHouse, {});
  // With this set the controller plays the videos and never asks the listener, which is why the
  // audience must end up empty.
  game->gc().apiPlaySubtitledVideos = true;
  Run(508);
  EXPECT_EQ(p().curloc, Place::LumleyHall);
  Run(509);
  EXPECT_EQ(p().curloc, Place::FactoryYard);
  Start(80, 10);
  ASSERT_TRUE(game->RunUntil([&] { return game->gc().gs == GS_MAINMENU; }));
  // The finished game goes to the main menu and its progress is marked as no longer valid.
  EXPECT_FALSE(p().valid);
  EXPECT_TRUE(audience->videos.empty() && audience->achievements.empty());
}

TEST_F(Scripts, TheFourthRingEndsTheGame) {
  Begin(Place::FactoryHall, {Item::NightRing, Item::DuskRing, Item::DawnRing, Item::NoonRing}, [](Progress& p) {
    p.curclup = 35;
    p.difflevel = 2;
    p.num_minigames_skipped = 1;
  });
  // Turning the video down keeps the controller alive after the last ring, so that its state can
  // still be examined.
  audience->takes_videos = false;
  for (const int ring : {Item::NoonRing, Item::NightRing, Item::DawnRing}) Use(ring, 80);
  // Three rings are not enough, in whatever order they come: image 42 stays hidden until the
  // fourth.
  EXPECT_TRUE(p().cimgshow[41] && p().limgshow[120] && !p().cimgshow[42] && Carries(Item::DuskRing));

  game->gc().SelectInventoryItem(Item::DuskRing);
  // Started without waiting for rest, since with the video refused the script does not finish.
  Start(80);
  game->Run(10);
  EXPECT_THAT(audience->videos, ElementsAre("extro"));
  EXPECT_THAT(audience->achievements, ElementsAre("finished_game", "all_hogs"));
  EXPECT_EQ(game->Logged("Not unlocking"), 2);
  EXPECT_EQ(game->gc().ss, SS_ACTION);
}

TEST_F(Scripts, AGameThatWasClosedJustBeforeTheEndingResumesWithIt) {
  // Image 42 marks the fourth ring as placed, so this is a save from after the last ring but
  // before the ending. Entering the hall must then be enough to set it off.
  Begin(Place::FactoryYard, {}, [](Progress& p) { p.cimgshow[42] = true; });
  game->gc().GoTo(Place::FactoryHall);
  ASSERT_TRUE(game->RunUntil([] { return !GameController::_instance; }));
  EXPECT_THAT(audience->achievements, Contains("finished_game"));
}

}  // namespace
}  // namespace game
