// The controller's frame: start-up, the pointer and the cursor, the listeners' answers, meters and messages.
#include "bridge/global.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "game/recorder.h"

namespace game::test {
namespace {

using bridge::GameCursorMode;
using harness::Start;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace world;

// Cheat mode hangs on the current player's name being the one in the settings. The manager is set
// globally and not on a game, so this can be called in the middle of a test while a game is
// running.
void EnterCheatMode() {
  struct Cheater : bridge::IPlayerManager {
    std::string getCurrentPlayerName() override { return engine::Resources::Setting("cheat_mode_name"); }
  };
  bridge::Global::SetPlayerManager(std::make_unique<Cheater>());
}

TEST(StartUp, PlayBeginsInTheFourthFrameAndTheLocationIsAnnouncedInOrder) {
  // Without waiting for rest the test sees the start-up frames one by one: still adapting at
  // first, GS_START two steps later, and playing one step after that, which makes the fourth
  // frame.
  BareGame game({.wait_for_rest = false});
  EXPECT_EQ(game.gc().gs, GS_ADAPTING);
  game.Step(2);
  EXPECT_EQ(game.gc().gs, GS_START);
  game.Step();
  EXPECT_EQ(game.gc().gs, GS_PLAYING);
  EXPECT_EQ(game.gc().ss, SS_INITLOC);
  game.WaitForRest();
  // The recorder notes the controller's calls as text, and Take hands them over and empties the
  // list. ElementsAre compares the order too, so the inventory has to be announced before the
  // location.
  EXPECT_THAT(game.heard.Take(), ElementsAre("inventory", "initialised", "location 0", "dark", "background", "light"));
  EXPECT_FALSE(game.platform().cursorVisible);
  EXPECT_FALSE(game.gc().gui.spBtnSkip->IsVisible());
}

TEST(StartUp, WeakGraphicsNeverStartTheGame) {
  // The two levels lie on either side of the limit: 19 is refused and 20 is enough. Ten steps are
  // plenty, since play begins in the fourth frame.
  for (const int level : {19, 20}) {
    BareGame game({.wait_for_rest = false, .device = {.shaderLevel = level}});
    game.Step(10);
    EXPECT_EQ(game.gc().gs, level == 19 ? GS_VIDEOERROR : GS_PLAYING);
  }
}

TEST(StartUp, TheGameCanBeFreedAndStartedAgain) {
  BareGame game;
  // Freeing the game empties this album but does not replace it. The handle kept here shows that
  // the restart fills the same album again.
  const AlbumHandle album = game.gc().stage.alLoc;
  game.gc().FreeGame();
  EXPECT_FALSE(game.gc().stage.spBlack);
  EXPECT_THAT(album->sprites(), IsEmpty());
  game.gc().StartGame();
  game.WaitForRest();
  EXPECT_EQ(game.gc().stage.alLoc, album);
  EXPECT_TRUE(game.gc().stage.spBlack);
  EXPECT_TRUE(game.gc().view.spLBG);
}

TEST(Phone, TheFirstMessageLeadsToTheTutorialQuestionOnlyOnTheEasiestLevel) {
  // Level 0 is the easiest. On level 1 the same two clicks must lead straight to normal play.
  for (const int level : {0, 1}) {
    BareGame game({.start = Start::NewGame, .arrange = [=](Progress& p) { p.difflevel = level; }});
    game.heard.agrees = true;
    game.Run(6);
    // One pixel decides: x 393 is still beside the phone and leaves the message up, x 394 is on
    // it.
    game.ClickAt({393, 300});
    game.Run(1);
    ASSERT_EQ(game.gc().ss, SS_SMS) << "that was beside the phone";
    game.ClickAt({394, 300});
    game.Run(5);
    ASSERT_EQ(game.gc().ss, level == 0 ? SS_TUTORIAL : SS_NORMAL);
    if (level > 0) continue;
    // The answer is given through the controller, as the interface would give it; only then is the
    // first lesson, number 0, announced.
    game.gc().RespondToTutorialPrompt(true);
    game.WaitForRest();
    EXPECT_THAT(game.heard.Take({"prompt", "tutorial"}), ElementsAre("prompt", "tutorial 0"));
    EXPECT_TRUE(game.progress().tutorialon);
  }
}

TEST(Pointer, AClickComesOnReleaseExceptAtTheClawCrane) {
  for (const int location : {Place::HotelFront, Place::ClawCrane}) {
    BareGame game(location);
    const Pointer& pointer = game.gc().pointer;
    // At the claw crane the button acts while it is held, so the press counts at once. Elsewhere
    // nothing is reported until the release, and the expectations below are mirrored by this flag.
    const bool direct = location == Place::ClawCrane;
    game.MoveMouse({1023.6f, 0});
    // The position is cut to whole pixels and y is turned over: 1023.6 becomes 1023, and 0 becomes
    // 767 on a screen 768 high.
    EXPECT_EQ(pointer.mpointer, Vec2(1023, 767));
    game.MouseDown();
    EXPECT_EQ(pointer.lmbpressed, direct);
    game.Step(5);
    // Even after five frames of holding, a location that waits for the release does not see the
    // button as down.
    EXPECT_EQ(pointer.lmbisdown, direct);
    game.MouseUp();
    EXPECT_EQ(pointer.lmbpressed, !direct);
    game.Step(3);
    EXPECT_TRUE(pointer.lmbreleased);
  }
}

TEST(Pointer, IsOnASpriteWhereItsTexelIsDrawn) {
  BareGame game;
  // A double-resolution picture whose arrow has its tip in the upper-left corner.
  const Sprite arrow = game.gc().stage.Create(game.gc().stage.alLoc, {"cursors/cursor0", {32, 32}, {100, 100}});
  Pointer& pointer = game.gc().pointer;
  const auto on = [&](Vec2 offset, bool force = false) {
    // Sets the pointer directly, without a frame in between, so each call tests just the one
    // offset from the sprite's corner.
    pointer.mpointer = Vec2(100) + offset;
    return pointer.MPointerOnSprite(arrow, force);
  };
  EXPECT_TRUE(on({2, 2}));
  // The picture has twice the sprite's resolution, so offset {18, 26} looks up the texel near {36,
  // 52}. Without that factor the wrong part of the arrow would be tested.
  EXPECT_TRUE(on({18, 26}));
  EXPECT_FALSE(on({28, 4}));
  // The pointer still stands at {28, 4} from the call before: within the sprite's rectangle,
  // though nothing is drawn there.
  EXPECT_TRUE(pointer.MPointerInSprite(arrow));
  arrow->Disable();
  // The offset lies on the arrow, so it is the disabled state alone that makes this fail. The
  // forced call ignores that state.
  EXPECT_FALSE(on({8, 8}));
  EXPECT_TRUE(on({8, 8}, true));
  EXPECT_TRUE(Pointer::IsOpaqueAt(game.gc().stage.spBlack, {0, 0})) << "the top row is part of the picture";
}

TEST(Cursor, FollowsTheOverrideAndTheListenersMode) {
  BareGame game({.device = {.screen = {2048, 1536}}});
  // Steps first, so that an override meant for the next frame is used up by the frame that is
  // drawn. The cursor has to be the last batch to lie over everything else; if another texture is
  // last, the width counts as 0.
  const auto drawn_width = [&] {
    game.Step();
    const engine::DrawList list = game.Draw();
    const bool drawn = list.batches().back().texture->name().starts_with("cursor");
    return drawn ? list.quads().back().corners[1].x - list.quads().back().corners[0].x : 0;
  };
  game.MoveMouse({900, 200});
  game.gc().OverrideCursorForNextFrame(5);
  EXPECT_EQ(drawn_width(), 96);
  EXPECT_EQ(game.gc().cursor.cursind, 5);

  Recorder& second = Recorder::Create();
  second.cursor_mode = GameCursorMode::Hidden;
  // One listener that wants the cursor hidden is enough while the other has no special wish. The
  // override from before lasted for one frame and no longer counts.
  EXPECT_EQ(drawn_width(), 0);
  // This mode wins over the second listener's wish to hide the cursor, so the answers are not
  // simply taken from whoever comes last.
  game.heard.cursor_mode = GameCursorMode::AbovePointer;
  EXPECT_EQ(drawn_width(), 168);
  game.gc().OverrideCursorForNextFrame(-1);
  EXPECT_EQ(drawn_width(), 0) << "a finger needs no plain pointer";
}

TEST(Listeners, AnswersAreCombined) {
  BareGame game;
  Notifier& notify = game.gc().notify;
  Recorder& second = Recorder::Create();
  Recorder& inactive = Recorder::Create();
  inactive.object().SetActive(false);
  // A disabled component is still asked; what takes a listener out is its object being inactive.
  // The two are set up side by side to keep that difference.
  second.SetEnabled(false);
  game.heard.agrees = true;

  EXPECT_TRUE(notify._ShowTutorialMessage(3));
  EXPECT_TRUE(notify._ShowTutorialMessage(3));
  EXPECT_THAT(second.Take(), ElementsAre("tutorial 3")) << "asked although the first agreed, and only once";
  EXPECT_THAT(inactive.Take(), IsEmpty());

  second.refused_object = 4;
  // One refusal outweighs the other listener's consent. Object 5, which nobody refuses, stays
  // findable.
  EXPECT_FALSE(notify._IsHogItemFindable(4));
  EXPECT_TRUE(notify._IsHogItemFindable(5));
  EXPECT_EQ(notify._GetCloseupY(0), 257);

  for (int i = 0; i < 3; ++i) notify._UnlockAchievement("_attraction_01");
  // Throws away what the repeated unlocks reported, so the list below begins with the answer to
  // _attraction_02.
  second.Take();
  notify._UnlockAchievement("_attraction_02");
  notify._UnlockAchievement("_attraction_03");
  EXPECT_THAT(second.Take(),
              ElementsAre("achieved amusement_park_all", "achieved _attraction_02", "achieved _attraction_03"));
}

TEST(Listeners, TheFirstToAcceptAVideoEndsTheController) {
  BareGame game;
  Recorder& second = Recorder::Create();
  EXPECT_FALSE(game.gc().notify._RequestPlayIngameVideo("ombrel1"));
  EXPECT_EQ(game.Logged("Request to play ingame video 'ombrel1' failed, no object responded to request"), 1);
  // The game is saved although nobody took the video, so the save does not depend on a listener
  // accepting.
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "player1.xml"));

  second.Take();
  game.heard.agrees = true;
  EXPECT_TRUE(game.gc().notify._RequestPlayIngameVideo("ombrel1"));
  // Here the asking stops at the first listener that agrees, unlike the tutorial messages, which
  // also reach those after it.
  EXPECT_THAT(second.Take(), IsEmpty());
  // From here on the controller is gone, so nothing below may go through game.gc().
  EXPECT_FALSE(GameController::_instance);
  EXPECT_TRUE(game.platform().cursorVisible);
}

// A refill takes 30 seconds times the level plus one: 30 on level 0 and 90 on level 2.
TEST(Meters, TheHintMeterRefillsByDifficultyAndAWaitingRequestIsThenServed) {
  for (const int level : {0, 2}) {
    BareGame game({.arrange = [=](Progress& p) { p.difflevel = level, p.curloc = Place::Reception; }});
    game.gc().TryActivateHint();
    game.Step();
    EXPECT_EQ(game.heard.hint_level, 0);
    // The meter is empty now, so this request has to wait. It is kept and served when the meter is
    // full, without being made again.
    game.gc().TryActivateHint();
    game.Run(30 * (level + 1) - 0.5);
    // Half a second is missing. On level 0 that is 0.5 / 30, about 0.017, which is just within the
    // tolerance.
    EXPECT_NEAR(game.heard.hint_level, 1, 0.02);
    EXPECT_EQ(game.progress().num_hints_used, 1);
    game.Run(1);
    EXPECT_EQ(game.progress().num_hints_used, 2);
  }
}

TEST(Meters, TheSkipMeterAnnouncesAMinigameAndAnEarlyRequestIsDropped) {
  BareGame game(Place::Drawers);
  EXPECT_THAT(game.heard.Take({"minigame"}), IsEmpty());
  game.Run(45);
  // Half the meter in 45 seconds makes 90 for a full one.
  EXPECT_NEAR(game.heard.skip_level, 0.5, 0.01);
  // Unlike a hint, a skip asked for too early does not wait for the meter: it fails with a log
  // entry.
  game.gc().TryActivateSkipMinigame();
  game.Step(2);
  EXPECT_EQ(game.Logged("Minigame Skip request failed."), 1);

  EnterCheatMode();
  // The remaining half would take another 45 seconds at the usual pace. In cheat mode 1.6 seconds
  // fill it.
  game.Run(1.6);
  EXPECT_EQ(game.heard.skip_level, 1);
  game.Visit(Place::Surgery);
  game.Run(1);
  game.Visit(Place::Drawers);
  EXPECT_THAT(game.heard.Take({"minigame"}), ElementsAre("minigame off", "minigame on"));
}

TEST(Messages, RemarksTimeOutAndLinesStay) {
  BareGame game;
  Messages& messages = game.gc().messages;
  // The last argument is the time in seconds. The 3 given here is announced as 4 and the 6 below
  // stays 6, so a remark is shown for at least four seconds.
  messages.ShowMsg(7, false, false, 3);
  messages.ShowMsg(8, false, false, 6);
  game.Run(5.9);
  EXPECT_EQ(messages.curmsg, 8);
  // 5.9 and 0.2 seconds make 6.1, just past the six the second remark was given. Its time runs
  // from its own start, not from that of the remark it replaced.
  game.Run(0.2);
  EXPECT_EQ(messages.curmsg, -1);
  messages.ShowMsg(139, true);
  messages.ShowMsg(5, true);
  // Far longer than a remark lasts. A line stays until something else takes its place.
  game.Run(20);
  EXPECT_EQ(messages.curmsg, 5);
  // "cleared" is heard when a message is pushed out by the next one. A remark that runs out, like
  // 8, is not cleared, as its listener was told the time with it.
  EXPECT_THAT(game.heard.Take(), ElementsAre("remark msg007 4", "cleared", "remark msg008 6", "line msg139 false",
                                             "cleared", "line msg005 true"));
}

TEST(Messages, ATutorialThatNobodyShowsIsTurnedOff) {
  BareGame game({.arrange = [](Progress& p) { p.tutorialon = true; }});
  // The recorder does not agree unless told to, so nobody accepts this lesson and the tutorial
  // gives itself up.
  game.gc().tutorial.ShowTutorialMsg(2);
  EXPECT_FALSE(game.progress().tutorialon);
  EXPECT_EQ(game.Logged("No listener accepted tutorial message, disabling tutorial"), 1);
}

TEST(Messages, TheTutorialsArrowIsPutAwayWhileACloseupCoversItsTarget) {
  constexpr int kShopWindow = 42;
  BareGame game({.arrange = [](Progress& p) { p.tutorialon = true; }});
  game.heard.agrees = true;
  Tutorial& tutorial = game.gc().tutorial;
  tutorial.ShowTutorialMsg(kLessonWalk);
  // The click opens a closeup over the location, and the lesson's arrow would point at something
  // hidden beneath it. The lesson itself goes on, so the arrow is back once the closeup is gone.
  game.ClickDetail(kShopWindow);
  EXPECT_FALSE(tutorial.ArrowsShow(kLessonWalk));
  game.gc().closeup.CloseClUp();
  EXPECT_TRUE(tutorial.ArrowsShow(kLessonWalk));
}

TEST(DebugKeys, WorkOnlyInCheatMode) {
  BareGame game;
  // The run without cheating has to come first, because nothing here takes the cheating player's
  // name back.
  for (const bool cheating : {false, true}) {
    if (cheating) EnterCheatMode();
    game.KeyDown(engine::Key::Space);
    game.KeyDown(engine::Key::F12);
    game.Step(3);
    EXPECT_EQ(engine::Clock::TimeScale(), cheating ? 7 : 1);
    // F12 acts on release, so no save is logged while it is held. Space works the other way round:
    // time runs seven times as fast only as long as it is down.
    EXPECT_EQ(game.Logged("DEBUG SAVE"), 0);
    game.KeyUp(engine::Key::F12);
    game.KeyUp(engine::Key::Space);
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_EQ(game.Logged("DEBUG SAVE"), cheating ? 1 : 0);
  }
}

}  // namespace
}  // namespace game::test
