// What is saved, under which keys and when, and what becomes of a damaged save.
#include <set>

#include "engine/node.h"
#include "game/recorder.h"
#include "save/player_prefs_x.h"

namespace game::test {
namespace {

using harness::Start;
using save::PlayerPrefsX;
using namespace world;

// Written out by hand: saves of released versions depend on every one of these.
std::set<std::string> ExpectedKeys() {
  // These three counters have no slot prefix, so they are shared by every slot, unlike the keys
  // built below.
  std::set<std::string> keys = {"nRemainingElevatorAnimations", "nRemainingTeleport1Animations",
                                "nRemainingTeleport2Animations"};
  // The literals are joined before they are split, so each line must end in a space, or its last
  // name would fuse with the first name of the next line.
  for (const std::string_view name : engine::SplitWords(
           "curloc curhos invidx numinvobjs difflevel showhosparticles hintmeter hintfull hintfillspeed helptimer "
           "loctimer tutorialon tutphase curtutmsg curclup gamestart roomcomment sms1shown number7comment "
           "ombrel1played newstocollect newstoplace numnewsinhand passed_ride amusement_park_attractions_done "
           "num_hints_used num_hog_hints_used num_minigames_skipped seenrat seentutmsg10 seenraven secretbookpage "
           "divawelcomespoken divaneedscream seenfactory moonsoundplayed ombrelpeaks0done inminigame mg0_timesplayed "
           "mg2_nummechson mg2_goodsofar mg4_curlevel mg5_curlevel mg7_timesplayed mg8_active mg8_sugarchosen "
           "mg8_milkchosen mg8_coffeechosen mg11_plateinmic mg13_curquestion mg18_nextchain mg19_curhorse mg21_balli "
           "mg21_ballj mg21_ghosti[0] mg21_ghosti[1] mg21_ghosti[2] mg21_ghostj[0] mg21_ghostj[1] mg21_ghostj[2] "
           "valid")) {
    keys.insert(fmt::format("p0_{}", name));
  }
  // The index follows the name with no separator, counting from 0: objfound with 200 entries gives
  // p0_objfound0 to p0_objfound199.
  const std::pair<const char*, int> lists[] = {
      {"objfound", 200},   {"mhovar", 44},         {"limgshow", 200},  {"ldetshow", 290}, {"lanimshow", 3},
      {"lvidshow", 42},    {"cimgshow", 45},       {"cdetshow", 43},   {"Inv", 64},       {"locaccesible", 104},
      {"locvisited", 104}, {"actiondone", 243},    {"newsinhand", 6},  {"mg_done", 22},   {"mg_set", 22},
      {"mg_solvable", 22}, {"skipmeter", 22},      {"skipfull", 22},   {"mg2_mechon", 5}, {"mg3_symbol", 6},
      {"mg4_tiles", 8},    {"mg9_drawerstate", 4}, {"mg15_symbol", 6}, {"mg16_valves", 9}};
  for (const auto& [name, size] : lists) {
    for (int i = 0; i < size; ++i) keys.insert(fmt::format("p0_{}{}", name, i));
  }
  // Rows come before columns. With 3 rows of 4, i = 7 gives 7 / 4 = 1 and 7 % 4 = 3, hence
  // p0_mg5_tiles[1][3].
  const std::tuple<const char*, int, int> grids[] = {{"hofound", 16, 16},    {"mg5_tiles", 3, 4},
                                                     {"mg6_plates", 3, 3},   {"mg6_marbles", 4, 4},
                                                     {"mg10_buttons", 4, 4}, {"mg12_tiles", 4, 4}};
  for (const auto& [name, rows, columns] : grids) {
    for (int i = 0; i < rows * columns; ++i) keys.insert(fmt::format("p0_{}[{}][{}]", name, i / columns, i % columns));
  }
  return keys;
}

// Empties the shared store first, so the result holds only what this one Save wrote. Whatever a
// test had put there is lost, so callers that need the old entries must copy them beforehand.
save::GameState::Entries Saved(const Progress& progress) {
  PlayerPrefsX::gameState().CreateEmpty();
  progress.Save(0);
  return PlayerPrefsX::gameState().data();
}

// Reads slot 0 of whatever the shared store holds at that moment. Loading into a fresh Progress
// keeps values of an earlier one from hiding a key that is not read.
Progress Loaded() {
  Progress progress;
  progress.Load(0);
  return progress;
}

TEST(Progress, EveryKeySurvivesUnderItsOwnName) {
  support::App app;
  const auto defaults = Saved(Progress());
  std::set<std::string> keys;
  for (const auto& entry : defaults) keys.insert(entry.first);
  // Comparing whole sets catches a key that is no longer written as well as one that was added
  // without being listed.
  ASSERT_EQ(keys, ExpectedKeys());

  // A change of one key must come back as a change of that key alone.
  for (const auto& [key, value] : defaults) {
    // These do not come back as they were stored: loading packs the inventory, recounts it and
    // puts the index back to 0. A lone item in slot 5, say, would return in slot 0 and so change
    // two keys.
    const bool derived = key == "p0_invidx" || key == "p0_numinvobjs" || key == "p0_inminigame";
    if (derived || key.starts_with("p0_Inv")) continue;
    // The replacement must differ from the default and be spelled as Save spells it, because the
    // comparison is of text. A value with a point becomes 0.500000, "0" becomes "1", and other
    // whole numbers become "0".
    const std::string other = value.find('.') != std::string::npos ? "0.500000" : value == "0" ? "1" : "0";
    PlayerPrefsX::gameState().CreateEmpty();
    // The store now holds this key alone, so all the others have to fall back to their defaults
    // while loading.
    PlayerPrefsX::SetString(key, other);
    auto expected = defaults;
    expected[key] = other;
    ASSERT_TRUE(Saved(Loaded()) == expected) << key;
  }
}

TEST(Progress, TheInventoryComesBackPacked) {
  support::App app;
  Progress progress;
  // Gaps and a repeated coin are set up together, and the ball sits in slot 63, the last of the
  // 64, so the scan has to reach the end. Only one coin may survive, which leaves two objects.
  progress.Inv[3] = progress.Inv[9] = Item::Coin;
  progress.Inv[63] = Item::Ball;
  progress.invidx = 2;
  // Called for its side effect: it fills the store that Loaded reads.
  Saved(progress);
  progress = Loaded();
  EXPECT_THAT(std::span(progress.Inv).first(3), testing::ElementsAre(Item::Coin, Item::Ball, -1));
  EXPECT_EQ(progress.numinvobjs, 2);
  EXPECT_EQ(progress.invidx, 0);
  EXPECT_EQ(app.Logged("Duplicate inventory item found while loading save: 4"), 1);
}

TEST(Progress, ANewGameKeepsTheDifficultyAndTheBoards) {
  support::App app;
  Progress progress;
  progress.difflevel = 2;
  progress.mg19_curhorse = 1;
  progress.seenrat = progress.mg_set[19] = true;
  progress.Reset();
  // The fill speed is looked up from the difficulty that was kept, so it must match entry 2 and
  // not that of a default game.
  EXPECT_EQ(progress.hintfillspeed, HINTFILLSPEED[2]);
  // The board's own state outlives the reset, although its mg_set flag is cleared.
  EXPECT_EQ(progress.mg19_curhorse, 1);
  EXPECT_FALSE(progress.seenrat || progress.mg_set[19]);
  // A new game starts with two steps already marked as done, and with no mhovar entry at 0.
  EXPECT_EQ(std::ranges::count(progress.actiondone, true), 2);
  EXPECT_EQ(std::ranges::count(progress.mhovar, 0), 0);
}

TEST(Saving, ADamagedValueTakesItsDefaultAndPlayGoesOn) {
  // Several values lie just past the end of their range: there are 104 locations, so 103 is the
  // last, and a board of 4 by 4 numbers its tiles 0 to 15. Others are no number at all, or too
  // large for an int.
  const std::pair<const char*, const char*> damage[] = {
      {"p0_curloc", "104"},      {"p0_curloc", "hotel"},        {"p0_curloc", "99999999999"},
      {"p0_curhos", "16"},       {"p0_curclup", "-2"},          {"p0_Inv1", "111"},
      {"p0_difflevel", "3"},     {"p0_mhovar0", "3"},           {"p0_hintmeter", "NaN"},
      {"p0_hintfillspeed", "0"}, {"p0_skipmeter4", "1e9"},      {"p0_curtutmsg", "77"},
      {"p0_mg4_curlevel", "4"},  {"p0_mg12_tiles[3][3]", "16"}, {"p0_mg21_ghosti[2]", "-1"},
      {"p0_secretbookpage", "7"}};
  for (const auto& [key, value] : damage) {
    SCOPED_TRACE(key);
    BareGame game({.wait_for_rest = false});
    // The yardstick is the same store without the key, so a damaged value must count exactly as a
    // missing one does.
    PlayerPrefsX::DeleteKey(key);
    const Progress without_it = Loaded();
    PlayerPrefsX::SetString(key, value);
    EXPECT_TRUE(Loaded() == without_it);
    // The log has to name the key, but may do so more than once.
    EXPECT_GE(game.Logged(key), 1);
    // The damaged value is still in the store here, and the game must reach rest in spite of it.
    game.WaitForRest();
  }
}

TEST(Saving, ALostPlaceIsRepairedAndAHalfFinishedSequenceForgotten) {
  for (const bool seenfactory : {false, true}) {
    BareGame game({.arrange = [=](Progress& p) { p.curloc = -1, p.seenfactory = seenfactory, p.inminigame = true; }});
    // The repair depends on how far the story has come: with the factory seen the player lands in
    // front of it, otherwise in front of the hotel.
    EXPECT_EQ(game.progress().curloc, seenfactory ? Place::FactoryYard : Place::HotelFront);
    EXPECT_EQ(game.Logged(seenfactory ? "Setting it to 6 (factory infront)" : "Setting it to 0 (hotel infront)"), 1);
  }
}

TEST(Saving, GoesToTheActiveSlotOrToSlot0) {
  // Slot 3 counts as active only if it has a name. Without that, and with slot 0 nameless too, the
  // active slot becomes -1 and saving falls back to the p0_ keys.
  for (const int slot : {3, -1}) {
    BareGame game({.wait_for_rest = false});
    game.gc().saves.actplr = 3;
    if (slot == 3) {
      PlayerPrefsX::SetString("p3_name", "Nell");
    } else {
      PlayerPrefsX::DeleteKey("p0_name");
    }
    game.WaitForRest();
    EXPECT_EQ(game.gc().saves.actplr, slot);
    game.Visit(Place::Park);
    EXPECT_EQ(PlayerPrefsX::GetInt(slot == 3 ? "p3_curloc" : "p0_curloc"), Place::Park);
  }
}

TEST(Saving, TimersAloneAreNotWorthWritingTheFile) {
  BareGame game;
  // Brings the file up to date, so that what the next save finds changed can only come from the
  // time that passes in between.
  ASSERT_TRUE(game.gc().SaveGame());
  game.Run(1);
  game.gc().saves.SaveGame(0);
  EXPECT_FALSE(PlayerPrefsX::gameState().dataChanged());
}

TEST(Saving, AFileThatCannotBeWrittenDoesNotStopTheStory) {
  BareGame game;
  // A directory with the name of the temporary file keeps that file from being created, so the
  // write fails.
  const std::filesystem::path obstacle = game.dataFolder() / "player1.xml.tmp";
  std::filesystem::create_directory(obstacle);
  game.gc().AddInventoryItem(Item::Tulip);
  EXPECT_FALSE(game.gc().SaveGame());
  EXPECT_EQ(game.Logged("The game could not be saved"), 1);

  // Even after a failed save the request for the video must go through once the listener agrees.
  game.heard.agrees = true;
  EXPECT_TRUE(game.gc().notify._RequestPlayIngameVideo("extro"));

  std::filesystem::remove(obstacle);
  // The tulip was kept in memory all along, so a later attempt writes it without the game having
  // to change again.
  EXPECT_TRUE(PlayerPrefsX::TrySave());
  // A separate GameState reads the file from disk, so the check cannot be satisfied by the store
  // in memory.
  save::GameState file("player1.xml");
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.GetValue(fmt::format("p0_objfound{}", int{Item::Tulip})), "1");
}

TEST(Saving, InMidSequenceTheFileGetsTheLastStateOfRest) {
  // The folder outlives all three games, and the inner braces end each game before the next one
  // opens its files.
  const support::TempFolder folder;
  {
    BareGame game({.items = {{Item::DoorHandle}}, .data_folder = folder.path()});
    game.Visit(Place::Watermill);
    game.gc().SelectInventoryItem(Item::DoorHandle);
    game.ClickSpot(68);
    // The handle has left the inventory while its script is still running. Saving now would lose
    // it without the effect of its use.
    ASSERT_FALSE(game.gc().HasInventoryItem(Item::DoorHandle));
    EXPECT_FALSE(game.gc().SaveGame());
  }
  {
    BareGame game({.start = Start::Resume, .data_folder = folder.path()});
    EXPECT_EQ(game.progress().curloc, Place::Watermill);
    // The handle is back, so the file held the state from before the click.
    EXPECT_TRUE(game.gc().HasInventoryItem(Item::DoorHandle));

    game.gc().Award(Item::Tulip);
    game.WaitForRest();
    game.Visit(Place::Jetty);
    game.ClickSpot(26);
    game.WaitForRest();
    ASSERT_TRUE(game.gc().IsHogSceneActive());
    // An open scene also counts as a sequence. The next game therefore starts at the jetty,
    // outside the scene, but with the tulip that was awarded before it.
    EXPECT_FALSE(game.gc().SaveGame());
  }
  BareGame game({.start = Start::Resume, .data_folder = folder.path()});
  EXPECT_EQ(game.progress().curloc, Place::Jetty);
  EXPECT_FALSE(game.gc().IsHogSceneActive());
  EXPECT_TRUE(game.gc().HasInventoryItem(Item::Tulip));
}

}  // namespace
}  // namespace game::test
