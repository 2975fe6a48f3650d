// The story as a whole: its opening by clicks, and all of it by the auto-solver.
#include "game/recorder.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace world;

TEST(Walkthrough, TheAutoSolverCarriesANewGameThroughEveryStep) {
  harness::Game game({.start = harness::Start::NewGame});
  game.Settle();
  game.SolveUpTo(AC::NUMACTIONS - 1);
  EXPECT_THAT(game.Errors(), IsEmpty());

  // The last step ends the controller, which saves before it goes.
  game.gc().solver.PerformNextAction();
  ASSERT_TRUE(game.RunUntil([] { return engine::Scenes::ActiveName() == "Extro"; }, 120)) << game.Describe();
  Progress saved;
  saved.Load(0);
  EXPECT_EQ(saved.NextStep(), AC::NUMACTIONS);
}

TEST(Walkthrough, FastForwardStopsAtEachMilestone) {
  harness::Game game;
  for (const int milestone : {14, 28}) {
    game.gc().solver.FastForward();
    ASSERT_TRUE(game.RunUntil([&] { return !game.gc().solver.fastforward; }, 60));
    EXPECT_EQ(game.progress().NextStep(), milestone);
  }
}

TEST(Walkthrough, TheOpeningIsPlayedByClicksWithTheTutorial) {
  harness::Game game({.start = harness::Start::NewGame});
  Recorder& heard = Recorder::Create();
  const auto click = [&](int detail) {
    game.ClickDetail(detail);
    game.Settle();
  };
  const auto use = [&](int item, int detail) {
    game.Use(item, detail);
    game.Settle();
  };
  const auto back = [&] {
    game.hands.Press("BackButton");
    game.Settle();
  };

  game.Run(6);
  game.ClickAt({512, 300});
  ASSERT_TRUE(game.RunUntil([&] { return game.gc().ss == SS_TUTORIAL; }));
  game.hands.Press("Yes");
  game.Run(1);
  game.Settle();
  click(2);   // into the hotel
  click(7);   // to the reception
  click(97);  // the bell
  use(Item::BankCard, 106);
  back();
  click(39);  // the cash machine
  use(Item::BankCard, 1);
  click(2);
  click(3);
  click(7);
  use(Item::Banknotes, 106);
  click(29);  // the key, which leads back to the lobby
  click(8);   // upstairs
  use(Item::RoomKey, 95);
  click(13);  // into Toby's room
  click(4);
  click(19);

  EXPECT_EQ(game.progress().curhos, 6);
  EXPECT_EQ(game.progress().NextStep(), AC::AC_HOS_006);
  EXPECT_THAT(heard.Take({"tutorial"}),
              ElementsAre("tutorial 0", "tutorial 1", "tutorial 2", "tutorial 4", "tutorial 5", "tutorial 6"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::test
