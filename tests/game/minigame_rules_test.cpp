// The rules of single minigames: how each is lost, started over and played again.
#include <algorithm>

#include <gmock/gmock.h>

#include "game/minigame_fixture.h"
#include "game/minigames/chains.h"
#include "game/minigames/claw_crane.h"
#include "game/minigames/drawers.h"
#include "game/minigames/ghost_maze.h"
#include "game/minigames/microscope.h"
#include "game/minigames/mole_hammer.h"
#include "game/minigames/quiz_terminal.h"
#include "game/minigames/shooting_gallery.h"
#include "game/minigames/valves.h"
#include "harness/puzzle_moves.h"
#include "media/sound_controller.h"

namespace game {
namespace {

using harness::MiddleOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Checks the rules of single boards by driving the running game with clicks and simulated time,
// then reading saved progress, the board object, the current message and the sounds. Games are
// built inside the tests, in all but the set-up test as an AtBoard that has solved everything
// before its minigame, so no progress passes between tests. Where a state is hard to reach by
// play, a test writes it into progress and then clicks or enters the place again. Several tests
// end by solving the board, which shows that the failure just provoked did not block it.
bool MusicPlays(const AtBoard& game) { return game.gc().sounds.mus->isPlaying(game.gc().sounds.curmusic); }

TEST(MoleHammerRules, ALostRoundIsCountedUpToTenAndAnotherCoinWins) {
  AtBoard game(AC::AC_MG_000);
  game.Run(1);
  EXPECT_EQ(game.progress().skipmeter[0], 0) << "the meter waits for the first coin";
  // Starting at 9 makes the two lost rounds show both sides of the limit: the first takes the
  // count to 10, the second must leave it there.
  game.progress().mg0_timesplayed = 9;
  for (int round = 0; round < 2; ++round) {
    game.player.StartRound();
    // The round has to be alive after 30 seconds and over 0.6 seconds later, which pins its length
    // without depending on the exact frame.
    game.Run(30);
    EXPECT_TRUE(game.board<MoleHammer>().running());
    game.Run(0.6);
    game.player.Settle();
    EXPECT_FALSE(game.board<MoleHammer>().running());
    EXPECT_EQ(game.gc().messages.curmsg, 20);
    EXPECT_EQ(game.progress().mg0_timesplayed, 10);
    EXPECT_TRUE(MusicPlays(game));
  }
  game.player.Move();
  EXPECT_TRUE(game.progress().mg_done[0]);
}

TEST(ShootingGalleryRules, FifteenHitsLoseAndSixteenWin) {
  AtBoard game(AC::AC_MG_007);
  const ShootingGallery& gallery = game.board<ShootingGallery>();
  for (const int hits : {15, 16}) {
    game.player.StartRound();
    game.ClickAt({100, 560});  // a miss costs nothing
    // Time moves by one step after each pass over the targets, so several raised ones can be hit
    // in the same pass. The inner test on hits stops a pass from overshooting: 15 must not turn
    // into 16.
    for (int hit = 0; hit < hits; game.Step()) {
      ASSERT_TRUE(gallery.running());
      for (int i = 0; i < ShootingGallery::kTargets && hit < hits; ++i) {
        if (gallery.target(i) != PopUp::Up) continue;
        game.ClickAt(MG::MG7_TARGETCOR[i].raised + MG::MG7_TARGETSIZE[i] / 2.f);
        ++hit;
      }
    }
    ASSERT_TRUE(game.RunUntil([&] { return !gallery.running(); }, 31));
    game.player.Settle();
    EXPECT_EQ(game.progress().mg_done[7], hits == 16);
    // Holds after both rounds: the lost one raises the count to 1 and the won one adds nothing.
    EXPECT_EQ(game.progress().mg7_timesplayed, 1);
  }
}

TEST(FairgroundRounds, LeavingInMidRoundStopsTheTuneAndBringsTheMusicBack) {
  // The first pair names its type because the element type of the list is deduced from it; the
  // second can then be a bare brace list.
  for (const auto& [step, tune] : {std::pair{AC::AC_MG_000, 30}, {AC::AC_MG_007, 216}}) {
    AtBoard game(step);
    const int place = game.progress().curloc;
    game.player.StartRound();
    game.Run(2);
    // Both conditions must hold before leaving, or the opposite checks afterwards would prove
    // nothing.
    ASSERT_TRUE(game.gc().sounds.IsPlaying(tune));
    ASSERT_FALSE(MusicPlays(game));
    game.gc().SwitchToScene(world::LOC::LOCBACK[place]);
    game.Settle();
    EXPECT_FALSE(game.gc().sounds.IsPlaying(tune));
    EXPECT_TRUE(MusicPlays(game));

    game.Visit(place);
    // Both boards are asked whichever was played, so a round that resumed on return would show.
    EXPECT_FALSE(game.board<MoleHammer>().running() || game.board<ShootingGallery>().running());
    game.player.Solve();
  }
}

TEST(ClawCraneRules, AGrabInTheWrongPlaceCostsTheCoin) {
  AtBoard game(AC::AC_MG_001);
  const ClawCrane& crane = game.board<ClawCrane>();
  for (const float x : {-1.f, 0.f, 0.7f}) {  // over the chute, a bear, just beside the prize
    game.player.StartRound();
    // The claw starts at (-1, 1), so for x = -1 the condition holds at once and it stays over the
    // chute. Only 0.7 also goes up, which lowers y to 0.5; the other two grabs happen at y = 1.
    game.hands.Hold(MG::MG1_BUTTONS[MG::kRight].centre(), [&] { return crane.claw().x >= x; });
    if (x > 0) game.hands.Hold(MG::MG1_BUTTONS[MG::kUp].centre(), [&] { return crane.claw().y <= 0.5f; });
    game.Play(MG::MG1_GRABBUTTON.centre());
    EXPECT_FALSE(crane.running());
    EXPECT_EQ(crane.claw(), Vec2(-1, 1));
    EXPECT_EQ(game.gc().messages.curmsg, 20);
    EXPECT_FALSE(game.gc().HasInventoryItem(Item::Hammer));
  }
  game.player.Move();
  EXPECT_TRUE(game.gc().HasInventoryItem(Item::Hammer));
}

TEST(ClawCraneRules, TheMotorStopsWhenThePointerSlidesOffAndOnLeaving) {
  constexpr int kMotor = 33;
  AtBoard game(AC::AC_MG_001);
  const Vec2 button = harness::Hands::ScreenOf(MG::MG1_BUTTONS[MG::kRight].centre());
  // An ASSERT leaves only the function it stands in, here the lambda, so a silent motor is
  // reported but the test carries on.
  const auto hold = [&] {
    game.MoveMouse(button);
    game.MouseDown();
    game.Run(0.5);
    ASSERT_TRUE(game.gc().sounds.IsPlaying(kMotor));
  };
  game.player.StartRound();
  hold();
  // The mouse button stays down while the pointer leaves and returns. The claw must still be where
  // it stopped, so coming back is not a new press.
  game.MoveMouse(button + Vec2(0, 100));
  game.Step(2);
  const Vec2 stopped = game.board<ClawCrane>().claw();
  game.MoveMouse(button);
  game.Run(0.5);
  // Half a second of travel from -1 gives about -0.75, which is half a unit per second; the
  // tolerance covers the extra frames.
  EXPECT_NEAR(stopped.x, -0.75f, 0.03f);
  EXPECT_EQ(game.board<ClawCrane>().claw(), stopped);
  EXPECT_FALSE(game.gc().sounds.IsPlaying(kMotor));

  // Without this release the next hold would not begin with a fresh press.
  game.MouseUp();
  hold();
  game.Visit(Place::Fairground);
  EXPECT_FALSE(game.gc().sounds.IsPlaying(kMotor));
  EXPECT_FALSE(game.gc().minigames.mg1_running());
}

TEST(MechanismRules, AWrongOrderShowsOnlyAfterTheFifth) {
  AtBoard game(AC::AC_MG_002);
  // The order 0, 1, 2, 4, 3 is wrong, yet after four presses the flags simply show what was
  // pressed. The fifth press triggers the comparison, which clears all five and shows message 30.
  for (const int i : {0, 1, 2, 4}) game.Play(MG::MG2_MECHCORS[i].centre());
  EXPECT_THAT(game.progress().mg2_mechon, ElementsAre(true, true, true, false, true));
  game.Play(MG::MG2_MECHCORS[3].centre());
  EXPECT_THAT(game.progress().mg2_mechon, Each(false));
  EXPECT_EQ(game.gc().messages.curmsg, 30);
  game.player.Solve();
}

TEST(ChainRules, AWrongChainLetsAllGo) {
  AtBoard game(AC::AC_MG_018);
  for (int pull = 0; pull < 3; ++pull) game.player.Move();
  EXPECT_EQ(game.progress().mg18_nextchain, 3);
  game.Play(MG::MG18_CHAINPOS[2] + Vec2(20, 100));
  EXPECT_EQ(game.progress().mg18_nextchain, 0);
  // Relies on the sprites being listed in chain order, as the counter pairs each with its hanging
  // place. Play has waited for the movement to end, so exact positions can be compared.
  for (int chain = 0; const Sprite& sprite : game.gc().stage.alMiniGame->sprites()) {
    EXPECT_EQ(sprite->m_Pos, Chains::HangingPlace(chain++));
  }
  game.player.Solve();
}

TEST(DrawerRules, TheSecondSettingOpensTooAndTheWayClosesOnceNothingIsLeft) {
  AtBoard game(AC::AC_MG_009);
  // With both details already gone, the win must also switch off detail 193, checked at the end.
  game.progress().ldetshow[147] = game.progress().ldetshow[181] = false;
  // The first drawer goes once all the way round.
  for (int drawer = 0; const int pulls : {7, 2, 2, 4}) {
    // The box to click depends on how far the drawer has come: seven pulls aim at settings 0, 1,
    // 2, 3, 4, 0, 1 and end at 2. The four drawers therefore finish at 2, 2, 2, 4.
    for (int pull = 0; pull < pulls; ++pull) game.Play(Drawers::BoxOf(drawer, pull % 5).centre());
    ++drawer;
  }
  EXPECT_TRUE(game.progress().mg_done[9]);
  EXPECT_FALSE(game.progress().ldetshow[193]);
}

TEST(CoffeeMachineRules, ACoffeeThatIsTurnedDownIsBrewedAgain) {
  AtBoard game(AC::AC_MG_008);
  game.Play(MG::MG8_SUGARCORS[0].centre());
  EXPECT_EQ(game.progress().mg8_sugarchosen, -1) << "not paid for";
  game.player.StartRound();
  for (const MG::Box& lamp : {MG::MG8_SUGARCORS[0], MG::MG8_MILKCORS[0], MG::MG8_COFFEECORS[0]})
    game.Play(lamp.centre());
  // The machine accepts any full choice, so a wrong mixture is brewed as well; it is judged only
  // when the coffee is handed over.
  ASSERT_TRUE(game.progress().limgshow[0]);

  // SolveUpTo stops before the step it is given, so the + 1 includes the taking itself.
  game.SolveUpTo(AC::AC_TAKE_054 + 1);
  game.Visit(world::LD::LOCDETS[247].location);
  game.Use(Item::Coffee, game.progress().ldetshow[247] ? 247 : 248);
  ASSERT_TRUE(game.RunUntil([&] { return game.gc().messages.curmsg == 127; }));
  game.Play({512, 300});
  // Being turned down takes back the minigame's finished step, which is what lets the machine be
  // used again.
  ASSERT_FALSE(game.progress().actiondone[AC::AC_MG_008]);

  game.Visit(Place::CoffeeMachine);
  game.player.Solve();
  const Progress& p = game.progress();
  EXPECT_EQ((std::array{p.mg8_sugarchosen, p.mg8_milkchosen, p.mg8_coffeechosen}), MG::MG8_SOL);
}

TEST(MicroscopeRules, OnlyTheRightPlateLeadsOnAndBothLiquidsAreNeeded) {
  using enum Microscope::Stage;
  AtBoard game(AC::AC_MG_011);
  const Microscope& bench = game.board<Microscope>();
  // Returns the stage reached after the given time, so each expectation below reads as one click
  // and its result. The eyepiece gets longer waits than the default 0.6 seconds.
  const auto click = [&](int spot, double seconds = 0.6) {
    game.ClickAt(MiddleOf(MG::MG11_DETS[spot]));
    game.Run(seconds);
    return bench.stage();
  };
  // The fourth plate gets no further than Viewing; a click on the bowl ends the view, and the
  // plate must come out before another goes in. The first plate leads from the eyepiece on to the
  // pipette.
  EXPECT_EQ(click(Microscope::kFirstPlate + 3), PlateIn);
  EXPECT_EQ(click(Microscope::kEyepiece, 5), Viewing);
  EXPECT_EQ(click(Microscope::kBowl), PlateIn);
  EXPECT_EQ(click(Microscope::kPlateHolder), NoPlate);
  EXPECT_EQ(click(Microscope::kFirstPlate), PlateIn);
  EXPECT_EQ(click(Microscope::kEyepiece, 4.2), PipetteEmpty);
  EXPECT_EQ(click(Microscope::kFirstBottle + 1), PipetteFull);
  EXPECT_EQ(click(Microscope::kBowl), PipetteEmpty);
  // This bottle's liquid is already in the bowl, so the pipette stays empty. Solve has to finish
  // from here with the other one.
  EXPECT_EQ(click(Microscope::kFirstBottle + 1), PipetteEmpty);
  game.player.Solve();
}

TEST(QuizRules, AWrongAnswerRepeatsTheQuestionAndTypingCanBeCorrected) {
  constexpr int kDelete = QuizTerminal::kDelete;
  AtBoard game(AC::AC_MG_013);
  // Takes the keys by value because Enter is appended to them. The wait of 2.1 seconds lets the
  // terminal respond before the question number is read.
  const auto answer = [&](std::vector<int> keys) {
    keys.push_back(QuizTerminal::kEnter);
    for (const int key : keys) game.ClickAt(MiddleOf(MG::MG13_KEYDETS[key]));
    game.Run(2.1);
    return game.progress().mg13_curquestion;
  };
  EXPECT_EQ(answer({}), 0);
  EXPECT_EQ(answer({7, 2}), 0);
  EXPECT_EQ(answer({2, 7, 9}), 1);
  // Deleting removes the last key only: 1 is deleted, 6 and 6 are typed, one 6 is deleted and 0
  // follows, so keys 6 and 0 are entered.
  EXPECT_EQ(answer({1, kDelete, 6, 6, kDelete, 0}), 2);
  EXPECT_EQ(answer({0, 5}), 3);
  game.player.Solve();
}

TEST(KeypadRules, AWrongCodeIsClearedForAnotherTry) {
  AtBoard game(AC::AC_MG_014);
  for (const int digit : {9, 4, 4, 6, 6, 0, 6, 2}) game.Play(MG::MG14_BUTTONPOS[digit] + 32.f);
  EXPECT_EQ(game.progress().curloc, Place::Keypad);
  // Differs from the first code in the last digit alone. It can only work if the eight earlier
  // digits were dropped rather than kept in front of these.
  for (const int digit : {9, 4, 4, 6, 6, 0, 6, 3}) game.Play(MG::MG14_BUTTONPOS[digit] + 32.f);
  EXPECT_EQ(game.progress().curloc, Place::Library);
}

TEST(ValveRules, TheyAreStuckUntilTheFireBurnsAndAReplayEndsInTheExtrasMenu) {
  AtBoard game(AC::AC_MG_016);
  game.progress().mg_solvable[16] = false;
  game.Play(MG::MG16_VALVEPOS[1] + Valves::kValveSize / 2.f);
  EXPECT_EQ(game.gc().messages.curmsg, 142);
  EXPECT_THAT(game.progress().mg16_valves, Each(0));

  game.progress().mg_solvable[16] = true;
  game.gc().saves.extrasMode = kReplayEntered;
  game.player.Solve();
  game.Step(2);
  // The controller is gone after the replay, so nothing may go through gc() from here on.
  EXPECT_FALSE(GameController::_instance);
  EXPECT_TRUE(engine::Scenes::IsLoaded("ExtrasMenu"));
}

TEST(MazeRules, WallsStopTheBallAndAGhostSendsItBackToTheStart) {
  AtBoard game(AC::AC_MG_021);
  const GhostMaze& maze = game.board<GhostMaze>();
  const GhostMaze::Cell start(6, 15);
  const auto waiting = maze.ghosts();
  ASSERT_EQ(waiting.size(), 3U);
  game.Play(MG::MG21_BUTTONS[MG::kLeft].centre());
  EXPECT_EQ(maze.ball(), start);
  // A move into a wall is no turn: the ghosts stay where they are too.
  EXPECT_EQ(maze.ghosts(), waiting);

  // Puts a ghost in row 14, column 7, beside the cell (6, 14) that the ball enters from (6, 15),
  // so it catches the ball on this move. The rows returning to 0 tell a catch from a mere wall.
  game.progress().mg21_ghosti[0] = 14;
  game.progress().mg21_ghostj[0] = 7;
  game.Play(MG::MG21_BUTTONS[MG::kUp].centre());
  EXPECT_EQ(maze.ball(), start);
  EXPECT_THAT(game.progress().mg21_ghosti, Each(0));
  game.player.Solve();
}

TEST(MazeRules, ItCanBeWonWhereverThreeGhostsStart) {
  AtBoard game(AC::AC_MG_021);
  // Counts through all column triples as three base-16 digits: 291 gives 1, 2, 3. Triples with a
  // repeated column are passed over, which leaves 16 * 15 * 14 = 3360 to search.
  for (int start = 0; start < 16 * 16 * 16; ++start) {
    const std::array columns{start / 256, start / 16 % 16, start % 16};
    if (columns[0] == columns[1] || columns[0] == columns[2] || columns[1] == columns[2]) continue;
    game.progress().mg21_ghostj = columns;
    ASSERT_TRUE(harness::WayPastGhosts(game.board<GhostMaze>())) << testing::PrintToString(columns);
  }
}

TEST(MinigameSetUp, NoPieceStartsSolved) {
  harness::Game game;
  const Progress& p = game.progress();
  // Dealing repeatedly gives a rare bad deal a chance to appear; p is a reference and so shows
  // each new deal.
  for (int deal = 0; deal < 200; ++deal) {
    for (const int mg : {3, 6, 12, 15, 17, 20, 21}) game.gc().minigames.MiniGame_Setup(mg);
    for (int i = 0; i < 6; ++i) {
      ASSERT_NE(p.mg3_symbol[i], MG::MG3_SOL[i]);
      ASSERT_NE(p.mg15_symbol[i], MG::MG15_SOL[i]);
    }
    for (int cell = 0; cell < 16; ++cell) ASSERT_NE(p.mg12_tiles[cell / 4][cell % 4], cell);
    for (int plate = 0; plate < 9; ++plate) {
      // Each plate lies between four marbles of a 4 by 4 grid: plate 5 is row 1, column 2, with
      // marbles in rows 1 and 2, columns 2 and 3. Four of its own kind would mean it is solved.
      const int i = plate / 3, j = plate % 3;
      const std::array marbles{p.mg6_marbles[i][j], p.mg6_marbles[i][j + 1], p.mg6_marbles[i + 1][j],
                               p.mg6_marbles[i + 1][j + 1]};
      ASSERT_LT(std::ranges::count(marbles, p.mg6_plates[i][j]), 4);
    }
    ASSERT_NE(p.mg21_ghostj[0], p.mg21_ghostj[1]);
  }
}

// Each counter is at the end of its range although its minigame is not done.
TEST(MinigameOddSaves, ABoardAtItsLastLevelCanStillBeSkipped) {
  for (const AC::ACT step : {AC::AC_MG_004, AC::AC_MG_005, AC::AC_MG_013, AC::AC_MG_018}) {
    AtBoard game(step);
    Progress& p = game.progress();
    p.mg4_curlevel = p.mg5_curlevel = 3;
    p.mg13_curquestion = p.mg18_nextchain = 5;
    p.skipmeter.fill(0.99f);
    // The board was built before the counters were changed, so the place is entered again to build
    // it from them. That alone may finish the step, hence the test before skipping.
    game.Visit(p.curloc);
    if (!p.actiondone[step]) game.player.Skip();
    EXPECT_TRUE(p.actiondone[step]);
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

}  // namespace
}  // namespace game
