// What holds for every minigame: it is won, skipped, left half-solved and entered again, in the shipped game.
#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/random.h"
#include "game/minigame_fixture.h"
#include "media/sound_controller.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::IsEmpty;

// The rows that a win switches on, and those that it switches off.
struct Switched {
  // Either list may be empty. A row named in neither must keep the value it had before the win.
  std::vector<int> on, off;
};

// What a win must leave behind. The fields from images on can be left out of a row, as TileRow
// does, and then mean no change, no achievement and no prize. ends_in is where the player stands
// afterwards, which need not be the board's own location.
struct Story {
  const char* name;
  int mg;
  AC::ACT step;
  int ends_in;
  Switched details, images, locations;
  const char* achievement = nullptr;
  int prize = Item::None;
};

// clang-format off
const Story kStories[] = {
  // name                mg  step           ends in  details                     images                       locations
  {"MoleHammer",          0, AC::AC_MG_000, 41, {{51}, {50}},                    {{8}},                       {},          "_attraction_01"},
  {"ClawCrane",           1, AC::AC_MG_001, 16, {{}, {53}},                      {},                          {{}, {46}},  "_attraction_02", Item::Hammer},
  {"Mechanisms",          2, AC::AC_MG_002, 48, {{75}},                          {{}, {19}},                  {{50}},      "hidden_door"},
  {"SymbolDials",         3, AC::AC_MG_003, 27, {{86}, {85}},                    {{}, {29}},                  {{6}},       "maze_minigame"},
  {"TileRow",             4, AC::AC_MG_004, 29, {{120}}},
  {"TileGrid",            5, AC::AC_MG_005, 37, {{107}}},
  {"PlatesAndMarbles",    6, AC::AC_MG_006, 28, {{122}}},
  {"ShootingGallery",     7, AC::AC_MG_007, 65, {{139, 142}, {138, 143, 144}},   {{102, 107}, {101}}},
  {"CoffeeMachine",       8, AC::AC_MG_008, 69, {{246}},                         {{0}}},
  {"Drawers",             9, AC::AC_MG_009, 71, {{266}},                         {{115}, {111, 114}}},
  {"SafeButtons",        10, AC::AC_MG_010, 74, {{197}},                         {{116}, {110, 113}},         {},          "safe_minigame"},
  {"Microscope",         11, AC::AC_MG_011, 77, {{272}}},
  {"PictureTiles",       12, AC::AC_MG_012, 76, {{}, {200}},                     {{}, {122, 129}}},
  {"QuizTerminal",       13, AC::AC_MG_013, 86, {{224}, {223}},                  {{}, {131}}},
  {"CodeKeypad",         14, AC::AC_MG_014, 94, {{191}, {190}},                  {{}, {132}}},
  {"SymbolWheels",       15, AC::AC_MG_015, 93, {{268}},                         {{}, {134}}},
  {"Valves",             16, AC::AC_MG_016, 102, {{282}},                        {{162, 195}}},
  {"Chains",             18, AC::AC_MG_018, 45, {{35}, {184}},                   {{169}, {168}}},
  {"Carousel",           19, AC::AC_MG_019, 16, {{}, {180}},                     {},                          {{}, {18}},  nullptr, Item::Tulip},
  {"GhostMaze",          21, AC::AC_MG_021, 25, {{25}, {18}},                    {{}, {181}},                 {},          "_attraction_03"},
};
// clang-format on

template <class Flags>
void ExpectSwitched(const char* table, Flags expected, const Flags& actual, const Switched& switched) {
  // The expected table is a copy of the state before the win, edited by the story and then
  // compared in full, so a row that changed without being named fails too. For MoleHammer, detail
  // 51 must be on, 50 off and 52 as it was.
  for (const int row : switched.on) expected[row] = true;
  for (const int row : switched.off) expected[row] = false;
  for (std::size_t row = 0; row < actual.size(); ++row) EXPECT_EQ(actual[row], expected[row]) << table << " " << row;
}

// The frame and place of every piece that can be seen, whatever their order.
std::vector<std::string> Picture(const harness::Game& game) {
  std::vector<std::string> pieces;
  for (const Sprite& piece : game.gc().stage.alMiniGame->sprites()) {
    if (!piece->IsVisible() || piece->name().ends_with("cursor")) continue;
    // Positions are rounded to whole units, so tiny float differences after reloading do not
    // count. Equal pieces stay as separate lines, which means a missing duplicate is still
    // noticed.
    pieces.push_back(
        fmt::format("{} {} at {:.0f} {:.0f}", piece->name(), piece->m_Index, piece->m_Pos.x, piece->m_Pos.y));
  }
  std::ranges::sort(pieces);
  return pieces;
}

// Runs each test once per story. The tests reach the end of a minigame in different ways, by
// solving, skipping or advancing the walkthrough, and the first two kinds as well as the last hand
// a copy of the earlier progress to ExpectWon, which applies the story to it and compares. The
// copy must be taken after AtBoard is built and before the winning move, or the differences would
// include other steps.
class EveryMinigame : public testing::TestWithParam<Story> {
 protected:
  const Story& story = GetParam();
  // Depends on story being declared first, as members are initialised in that order.
  const int place = AC::ACTION[story.step].location;

  // The world differs from `before` by just what the story says.
  void ExpectWon(AtBoard& game, Progress before, bool with_achievement) {
    game.Run(1.5);  // the skip button's flash
    const Progress& now = game.progress();
    if (story.mg == 8) before.ldetshow[245] = now.ldetshow[245];  // the coin slot, if a coin went in
    EXPECT_EQ(now.curloc, story.ends_in);
    EXPECT_TRUE(now.actiondone[story.step]);
    // Minigames 19 and 21 finish their step without setting this flag, so for them it has to be
    // false.
    EXPECT_EQ(now.mg_done[story.mg], story.mg != 19 && story.mg != 21);
    ExpectSwitched("detail", before.ldetshow, now.ldetshow, story.details);
    ExpectSwitched("image", before.limgshow, now.limgshow, story.images);
    ExpectSwitched("location", before.locaccessible, now.locaccessible, story.locations);
    // The comparison counts as 1 or 0: a prize adds exactly one item, and without one the number
    // must not change.
    EXPECT_EQ(now.numinvobjs, before.numinvobjs + (story.prize != Item::None));
    EXPECT_TRUE(story.prize == Item::None || game.gc().HasInventoryItem(story.prize));

    // The ghost train's, earned on coming back to the fairground, and the one for all four attractions.
    for (const char* other : {"_attraction_04", "amusement_park_all"}) std::erase(game.onlooker.achievements, other);
    std::vector<std::string> earned;
    if (with_achievement && story.achievement) earned.emplace_back(story.achievement);
    EXPECT_EQ(game.onlooker.achievements, earned);

    EXPECT_FALSE(now.inminigame);
    // The minigame stays current only if the win leaves the player at the board; being led
    // elsewhere resets it to -1.
    EXPECT_EQ(game.gc().curmg, story.ends_in == place ? story.mg : -1);
    EXPECT_FALSE(game.onlooker.skip_shown);
    EXPECT_TRUE(game.gc().sounds.mus->isPlaying(game.gc().sounds.curmusic));
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Warnings(), IsEmpty());
  }
};

TEST_P(EveryMinigame, IsWonByMouseAndByTouch) {
  std::uint64_t seed = 0;
  for (const auto& device : {platform::Device::Desktop(), platform::Device::Phone()}) {
    SCOPED_TRACE(device.mousePresent ? "mouse" : "touch");
    AtBoard game(story.step, {.device = device, .seed = ++seed});
    // The value has to differ from the story's own number, hence 5 for minigame 4 and 4 for the
    // others.
    game.gc().last_mg_skipped = story.mg == 4 ? 5 : 4;  // another minigame's skip costs no achievement here
    const Progress before = game.progress();
    game.player.Solve();
    ExpectWon(game, before, true);
  }
}

TEST_P(EveryMinigame, IsWonOrSkippedAfterAimlessClicks) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "won");
    AtBoard game(story.step, {.seed = skip ? 3U : 4U});
    game.player.StartRound();
    // Hides the location's details so that stray clicks can only meet the board, and keeps them to
    // be put back before the real solving.
    const auto spots = std::exchange(game.progress().ldetshow, {});
    // Impatient clicks, many of them while the last one still plays out.
    for (int click = 0; click < 150 && game.progress().curloc == place; ++click) {
      // Braces evaluate from left to right, so x is drawn before y and a fixed seed repeats the
      // same clicks.
      game.ClickAt({engine::Random::Range(0, 1024), engine::Random::Range(0, 570)});
    }
    game.player.Settle();
    // Random clicks may have finished the board, and then there is nothing left to solve or skip
    // in this pass.
    if (game.progress().actiondone[story.step]) continue;
    game.progress().ldetshow = spots;
    if (skip) {
      // Just short of full, so the meter still has to fill in the ordinary way without a long
      // wait.
      game.progress().skipmeter[story.mg] = 0.999f;
      game.player.Skip();
    } else {
      game.player.Solve();
    }
    game.Run(1.5);
    EXPECT_TRUE(game.progress().actiondone[story.step]);
    EXPECT_TRUE(game.gc().sounds.mus->isPlaying(game.gc().sounds.curmusic));
    // Sounds 30 and 216 belong to the fairground rounds and 33 to the claw's motor; none may
    // outlast its board.
    for (const int tune : {30, 33, 216}) EXPECT_FALSE(game.gc().sounds.IsPlaying(tune)) << tune;
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

TEST_P(EveryMinigame, IsSkippedOnceItsMeterIsFull) {
  AtBoard game(story.step);
  const Progress before = game.progress();
  // Asked for before the meter is full, the skip must be refused with a single log entry and
  // change nothing, as the later comparison with before would show.
  game.gc().TryActivateSkipMinigame();
  game.Step(2);
  EXPECT_EQ(game.Logged("Minigame Skip request failed."), 1);

  game.player.Skip();
  ExpectWon(game, before, false);
  // Skipping minigame 19 is not counted, although it finishes the step like the others.
  EXPECT_EQ(game.progress().num_minigames_skipped, story.mg == 19 ? 0 : 1);
}

TEST_P(EveryMinigame, IsSolvedAtOnce) {
  AtBoard game(story.step);
  const Progress before = game.progress();
  // AtBoard has solved everything before this step, so only the step itself is left to do.
  game.SolveUpTo(story.step + 1);
  ExpectWon(game, before, story.mg != 21);  // the maze's achievement waits at its exit
}

TEST_P(EveryMinigame, GivesNothingMoreWhenFinished) {
  AtBoard game(story.step);
  game.player.Solve();
  // Drops what the win itself earned, so that anything heard later comes from the finished board.
  game.onlooker.achievements.clear();
  // As an odd save might have it: everything invites another go.
  game.progress().mg_solvable[story.mg] = game.progress().skipfull[story.mg] = true;
  game.Visit(place);
  const Progress before = game.progress();

  // The location's own spots are not the subject here.
  game.progress().ldetshow.fill(false);
  // Covers the board with 8 rows of 15 clicks, 120 in all, each settled before the next.
  for (float y = 90; y < 570; y += 60) {
    for (float x = 40; x < 1024; x += 70) game.Play({x, y});
  }
  game.gc().TryActivateSkipMinigame();
  game.Settle();

  Progress now = game.progress();
  // Has to come before the next line overwrites the table: no click may have switched a detail
  // back on.
  EXPECT_EQ(std::ranges::count(now.ldetshow, true), 0);
  now.ldetshow = before.ldetshow;
  // The timers and the hint meter move on with time alone. Copying them over lets the whole of
  // progress be compared, so any other changed field fails the test.
  now.loctimer = before.loctimer;
  now.helptimer = before.helptimer;
  now.hintmeter = before.hintmeter;
  now.hintfull = before.hintfull;
  EXPECT_TRUE(now == before);
  EXPECT_THAT(game.onlooker.achievements, IsEmpty());
  EXPECT_FALSE(game.onlooker.skip_shown);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// Test names must be unique and made of letters, digits and underscores, and that applies to the
// story names as well.
std::string NameOf(const testing::TestParamInfo<Story>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Minigames, EveryMinigame, testing::ValuesIn(kStories), NameOf);

// Rounds at the fair and the keypad's digits are not kept.
std::vector<Story> KeptBoards() {
  std::vector<Story> kept(std::begin(kStories), std::end(kStories));
  std::erase_if(kept, [](const Story& story) { return story.mg <= 1 || story.mg == 7 || story.mg == 14; });
  return kept;
}

using EveryKeptBoard = EveryMinigame;

// The alias gives these tests a suite name of their own, so they are instantiated with the shorter
// list rather than with all stories. The folder is declared first and outlives both games, and the
// inner block ends the first game before the second one reads the folder.
TEST_P(EveryKeptBoard, SurvivesLeavingSavingAndLoading) {
  const support::TempFolder saves;
  std::vector<std::string> half_solved;
  float meter = 0;
  {
    AtBoard game(story.step, {.data_folder = saves.path()});
    const auto untouched = Picture(game);
    game.player.Move();
    game.player.Move();
    game.Step();  // a pressed button comes up again
    half_solved = Picture(game);
    // Two moves must change the picture without finishing the board, otherwise the comparisons
    // that follow would be empty.
    ASSERT_FALSE(game.progress().actiondone[story.step]);
    ASSERT_NE(half_solved, untouched);

    game.Visit(Place::HotelFront);
    EXPECT_THAT(game.gc().stage.alMiniGame->sprites(), IsEmpty());
    game.Visit(place);
    EXPECT_EQ(Picture(game), half_solved);
    meter = game.progress().skipmeter[story.mg];
    // Comes last, after the meter is read, so the resumed game can be held to that value.
    game.SetFocus(false);
  }
  // A plain Game, because AtBoard would play up to the step again instead of showing what was
  // stored.
  harness::Game game({.start = harness::Start::Resume, .data_folder = saves.path()});
  EXPECT_EQ(Picture(game), half_solved);
  // The meter can creep on while the games run, so it is compared with a small tolerance.
  EXPECT_NEAR(game.progress().skipmeter[story.mg], meter, 0.01);
  harness::MinigamePlayer(game).Solve();
  EXPECT_TRUE(game.progress().actiondone[story.step]);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Minigames, EveryKeptBoard, testing::ValuesIn(KeptBoards()), NameOf);

TEST(MinigameSetUp, AnItemLeavesTheBoardAsTheNextVisitFindsIt) {
  for (const AC::ACT use : {AC::AC_USE_006_088, AC::AC_USE_022_092, AC::AC_USE_033_104, AC::AC_USE_034_121,
                            AC::AC_USE_060_208, AC::AC_USE_089_266, AC::AC_USE_103_017, AC::AC_USE_110_032}) {
    const AC::WalkthroughStep& step = AC::ACTION[use];
    SCOPED_TRACE(step.item);
    // Stops just before the item is used, with the board waiting for it and no skip on offer.
    AtBoard game(use);
    const auto waiting = Picture(game);
    EXPECT_FALSE(game.onlooker.skip_shown);
    game.gc().StartAction(step.item);
    game.Settle();
    game.Run(0.5);  // the chains are still falling
    const auto playable = Picture(game);
    EXPECT_NE(playable, waiting);
    // Using the item need not make the board playable, so the skip button is held to the flag
    // rather than expected outright.
    EXPECT_EQ(game.onlooker.skip_shown, game.progress().mg_solvable[game.gc().curmg]);
    // Entering again builds the board anew from progress, and that must match what the item
    // changed in place.
    game.Visit(step.location);
    EXPECT_EQ(Picture(game), playable);
  }
}

}  // namespace
}  // namespace game
