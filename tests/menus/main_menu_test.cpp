// From the logos into the game and back, on the shipped scenes.
#include "engine/audio.h"
#include "engine/find.h"
#include "engine/localization.h"
#include "engine/online_services.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "menus/front_end.h"
#include "save/player_prefs_x.h"

namespace menus {
namespace {

using engine::Localization;
using save::PlayerPrefsX;
using testing::ElementsAre;

// Follows a player from the logos through the menu, intro, game and ending, and restarts the
// program to see what was kept. Values are read in two places that may differ: PlayerPrefsX holds
// the running state, while ReadSave shows what has reached the file. Clicks at the point below are
// meant to hit no control.
constexpr engine::Vec2 kNowhere{500, 5};

TEST_F(FrontEnd, TheLogosTakeTurnsAndCannotBeClickedAwayAtOnce) {
  Launch(app::kFirstScene);
  EXPECT_TRUE(engine::OnlineServices::IsCollectionStopped());
  const auto alphas = [&] {
    return std::vector{app->Get<engine::Image>("Publisher").color.a, app->Get<engine::Image>("Studio").color.a};
  };
  app->Click(kNowhere);
  app->Run(2);
  // The click made right at the start must not have skipped the first logo.
  EXPECT_THAT(alphas(), ElementsAre(1, 0));
  app->Run(2.3);
  EXPECT_THAT(alphas(), ElementsAre(0, 1));
  EXPECT_TRUE(Reaches("MainMenu", 2));

  Launch(app::kFirstScene);
  app->Run(1.1);
  app->Click(kNowhere);
  // After 1.1 seconds one click skips both logos at once.
  EXPECT_TRUE(Reaches("MainMenu", 0.1));
}

TEST_F(FrontEnd, ANewGameGoesThroughTheIntroAndIsContinuedAfterARestart) {
  Launch();
  Press("Play");
  EXPECT_EQ(app->Logged("MainMenu: No valid save file found, starting new game"), 1);
  Press("Normal");
  Press("Start");
  ASSERT_TRUE(Reaches("Intro"));
  Press("Skip");
  // The first Skip comes too early and is refused with this message; the second, after two more
  // seconds, works.
  EXPECT_EQ(app->Logged("must play video for at least 2 seconds"), 1);
  app->Run(2);
  EXPECT_EQ(Text("Subtitle"), Localization::Translate("sub_intro_0"));
  Press("Skip");
  ASSERT_TRUE(ReachesPlay());
  Gc()->SwitchToScene(3);
  app->Run(1.5);
  app->RequestQuit();
  // Bypasses the fixture's Press, which would go on running the program after it has quit.
  harness::Hands(*app).Press("Yes");
  ASSERT_TRUE(app->hasQuit());

  // Same data folder, new program: location and difficulty can only come from the saved file.
  Launch();
  Press("Play");
  EXPECT_EQ(app->Logged("MainMenu: Continuing game"), 1);
  ASSERT_TRUE(ReachesPlay());
  EXPECT_EQ(Gc()->progress.curloc, 3);
  EXPECT_EQ(Gc()->progress.difflevel, 1);
}

TEST_F(FrontEnd, ANewGameTakesTheDifficultyAndKeepsTheNameButLeavesTheFileForNow) {
  const struct {
    std::string level, oldName, name;
    int difflevel;
    bool sparkles, tutorial;
  } cases[] = {{"Casual", " Ann ", " Ann ", 0, true, true},
               {"Normal", "  ", "Player", 1, true, false},
               {"Hard", "Bo", "Bo", 2, false, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.level);
    WriteSave("player1.xml", {{"p0_name", expected.oldName}, {"difficulty_selected", "1"}, {"p0_curloc", "5"}});
    Launch();
    Press("NewGame");
    Press(expected.level);
    Press("Start");
    EXPECT_EQ(PlayerPrefsX::GetString("p0_name"), expected.name);
    EXPECT_EQ(PlayerPrefsX::GetInt("p0_difflevel", -1), expected.difflevel);
    EXPECT_EQ(PlayerPrefsX::GetBool("p0_showhosparticles"), expected.sparkles);
    EXPECT_EQ(PlayerPrefsX::GetBool("p0_tutorialon"), expected.tutorial);
    // The default of -1 tells a stored 0 from a missing value. The running state already begins at
    // 0 while the file still holds the old 5, so the old game is not lost at this point.
    EXPECT_EQ(PlayerPrefsX::GetInt("p0_curloc", -1), 0);
    EXPECT_EQ(ReadSave("player1.xml").GetValue("p0_curloc"), "5");
  }
}

TEST_F(FrontEnd, ADamagedProfileLeadsToANewGameAndIsKeptAside) {
  // Cut off in the middle of the second item; the readable first item must not make the game look
  // continuable.
  const std::string damaged = R"(<save><Item name="difficulty_selected" value="1"/><Item na)";
  data.Write("player1.xml", damaged);
  Launch();
  Press("Play");
  Press("Start");
  // The intro is not skipped, so the wait has to be long enough for it to play out.
  ASSERT_TRUE(ReachesPlay(30));
  Gc()->SaveGame();
  EXPECT_EQ(data.Read("player1.xml.damaged"), damaged);
  EXPECT_TRUE(ReadSave("player1.xml").HasKey("difficulty_selected"));
  // Clears what the damaged file logged, since errors left in the log would fail the closing
  // check.
  app->ClearLog();
}

TEST_F(FrontEnd, TheGreetingAndCheatModeFollowThePlayer) {
  // A name that looks like a placeholder must appear as it stands and not be filled in again.
  WriteSave("player1.xml", {{"p0_name", "%PLAYER%"}});
  Launch();
  EXPECT_EQ(Text("Welcome"), "Welcome, %PLAYER%");
  EXPECT_FALSE(Shows("Cheats"));

  Press("ChangePlayer");
  // Cheat mode ignores case: the extras tests use the same name in small letters.
  app->Type("MOBWINZERK");
  Press("Add");
  EXPECT_EQ(Text("Welcome"), "Welcome, MOBWINZERK");
  EXPECT_TRUE(Shows("Cheats"));

  Press("Slot1");
  Localization::SetLanguage("de");
  // The greeting is rebuilt in the new language by the next step.
  app->Step();
  EXPECT_EQ(Text("Welcome"), "Willkommen, %PLAYER%");
  EXPECT_FALSE(Shows("Cheats"));
  EXPECT_EQ(app->Logged("Cheat mode enabled"), 1);
  EXPECT_EQ(app->Logged("Cheat mode disabled"), 1);
}

TEST_F(FrontEnd, StoredVolumesReachTheMixerOnce) {
  WriteSave("global.xml", {{"music_volume", "0.500"}});
  Launch();
  app->Step(5);
  EXPECT_EQ(engine::AudioMixer::GetFloat("music_volume"), -5);
  // Counted after seven steps in all, so setting the volume anew in each frame would fail. On the
  // mixer's own scale the stored 0.5 is -5.
  EXPECT_EQ(app->Logged("Setting audio mixer volume category 'music_volume' to 0.5"), 1);
}

TEST_F(FrontEnd, FullScreenLastsIntoTheNextRun) {
  Launch();
  // The first round switches full screen on and the second off again, each checked after a
  // restart.
  for (const bool fullscreen : {true, false}) {
    for (const char* control : {"Settings", "Fullscreen", "Ok"}) Press(control);
    Launch();
    EXPECT_EQ(engine::Screen::IsFullscreen(), fullscreen);
  }
}

TEST_F(FrontEnd, MenusAndStoryVideosPlayOneTune) {
  Launch();
  PlayerPrefsX::LoadFromTextAsset("saves/new_game");
  for (const char* scene : {"MainMenu", "ExtrasMenu", "Intro", "Ombrel1Video", "Ombrel2Video", "Extro", "Credits"}) {
    app->Load(scene);
    app->Run(1);
    const auto music = [](const auto& source) {
      return source->group == engine::MixerGroup::Music && source->IsPlaying();
    };
    // Exactly one: none would mean silence, two would mean that the tune of the scene before plays
    // on.
    EXPECT_EQ(std::ranges::count_if(engine::FindAll<engine::AudioSource>(), music), 1) << scene;
  }
}

class Story : public FrontEnd {
 protected:
  // An ASSERT needs a function returning void, and its failure ends just this helper, not the test
  // that called it.
  void BeginPlaying() {
    Launch();
    Press("Play");
    Press("Start");
    ASSERT_TRUE(ReachesPlay(30));
  }
};

TEST_F(Story, AVideoPlaysToItsEndAndTheGameGoesOnWhereItWas) {
  BeginPlaying();
  Gc()->SwitchToScene(3);
  ASSERT_TRUE(ReachesPlay());
  Gc()->notify._RequestPlayIngameVideo("ombrel1");
  ASSERT_TRUE(Reaches("Ombrel1Video"));
  app->Run(12);
  EXPECT_EQ(Text("Subtitle"), Localization::Translate("sub_ombrel1_2"));
  ASSERT_TRUE(ReachesPlay());
  EXPECT_EQ(Gc()->progress.curloc, 3);
}

TEST_F(Story, TheEndingLeadsThroughTheCreditsAndMoreGamesToARestart) {
  BeginPlaying();
  Gc()->notify._RequestPlayIngameVideo("extro");
  ASSERT_TRUE(Reaches("Extro"));
  // Already when the ending starts, the player's game is no longer there to continue, while the
  // finished mark goes to the global file and so outlasts it.
  EXPECT_FALSE(ReadSave("player1.xml").HasKey("difficulty_selected"));
  EXPECT_EQ(ReadSave("global.xml").GetValue("game_finished"), "1");
  ASSERT_TRUE(Reaches("Credits", 25));
  app->Click(kNowhere);
  // The click must not cut the credits short: they are still running after 20 seconds and end
  // within the next 20.
  ASSERT_FALSE(Reaches("MainMenu", 20));
  ASSERT_TRUE(Reaches("MainMenu", 20));

  ASSERT_TRUE(Shows("MoreGamesScreen"));
  Press("OtherGameButton");
  EXPECT_THAT(app->platform().links, ElementsAre("https://games.example.com/lighthouse"));
  Press("Close");
  EXPECT_FALSE(Shows("MoreGamesScreen"));

  Press("Play");
  // After the ending, Play asks before it starts over; No leads back and Yes goes on to the
  // difficulty.
  Press("No");
  EXPECT_FALSE(Shows("DifficultyDialog"));
  Press("Play");
  Press("Yes");
  EXPECT_TRUE(Shows("DifficultyDialog"));
  app->Load("MainMenu");
  // The screen belongs to the return from the credits; a plain visit to the menu does not show it.
  EXPECT_FALSE(Shows("MoreGamesScreen"));
}

}  // namespace
}  // namespace menus
