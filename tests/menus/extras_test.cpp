// Replays, the support request and the cheat menu, on the shipped scenes.
#include "engine/resources.h"
#include "engine/ui/dropdown.h"
#include "menus/extras_scene_picker.h"
#include "menus/front_end.h"

namespace menus {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// Walks through the extras and cheat menus by pressing their controls and compares the player's
// file before and after. The constructor writes a save and keeps its raw text in profile, so a
// test can prove byte for byte that a replay or a cheat game left it alone. The player's name is
// one that makes the Cheats button appear in the main menu.
class Extras : public FrontEnd {
 protected:
  Extras() {
    WriteSave("player1.xml", {{"p0_name", "mobwinzerk"}, {"difficulty_selected", "1"}});
    profile = data.Read("player1.xml");
  }

  std::string profile;
};

TEST_F(Extras, ReplaysAreLockedUntilTheGameIsFinished) {
  // The stored word true does not unlock the replays; the toggle below writes 1, which does.
  WriteSave("global.xml", {{"game_finished", "true"}});
  Launch();
  Press("Extras");
  ASSERT_TRUE(Reaches("ExtrasMenu"));
  Press("Previous");
  // Previous on the first scene stays there.
  EXPECT_EQ(Text("Indicator"), "1 / 16");
  Press("Replay");
  EXPECT_TRUE(Shows("TextDialog"));
  Press("Ok");
  // Waits the full three seconds, so a late scene change would be caught too.
  EXPECT_FALSE(Reaches("Game"));

  Press("ToggleFinished");
  EXPECT_EQ(ReadSave("global.xml").GetValue("game_finished"), "1");
  Press("Replay");
  EXPECT_TRUE(Reaches("Game"));
}

TEST_F(Extras, EveryReplayStartsAtItsSceneAndComesBackWithThePlayersFileUntouched) {
  WriteSave("global.xml", {{"game_finished", "1"}});
  Launch("ExtrasMenu");
  const int count = static_cast<int>(engine::Resources::List("saves/replays").size());
  ASSERT_EQ(Text("Indicator"), "1 / " + std::to_string(count));
  for (int index = 0; index < count; ++index) {
    app->Get<ExtrasScenePicker>("Extras").SetSceneIndex(index);
    const std::string name = app->Get<engine::Label>("SceneName").key();
    SCOPED_TRACE(name);
    Press("Replay");
    ASSERT_TRUE(ReachesPlay(10));
    const game::Progress& progress = Gc()->progress;
    // The last three characters of the name are the number: a name ending in 008 gives 8. It is a
    // hidden object scene number for replay_HOS names and a minigame number otherwise.
    const int number = std::stoi(name.substr(name.size() - 3));
    if (name.starts_with("replay_HOS")) {
      EXPECT_EQ(progress.curhos, number);
    } else {
      EXPECT_EQ(world::LOC::LOCS[progress.curloc].minigame, number);
      // The replay has to start with its minigame unsolved, or there would be nothing to play.
      EXPECT_FALSE(progress.mg_done[number]);
    }
    app->SetFocus(false);  // would save an ordinary game
    app->SetFocus(true);
    Gc()->TryActivateBackButton();
    ASSERT_TRUE(Reaches("ExtrasMenu", 10));
    EXPECT_FALSE(Gc());
  }
  EXPECT_EQ(data.Read("player1.xml"), profile);
}

TEST_F(Extras, TheSupportRequestCarriesTheSaveFilesEscaped) {
  // Not XML on purpose, as the file is quoted as plain text. The tab comes out as four spaces, the
  // ä as its two UTF-8 bytes, and the literal __SPACE__ must survive unchanged.
  data.Write("player1.xml", "a b\tc&ä__SPACE__");
  data.Write("notes.txt", "no save");
  // A link to a file that does not exist: it must neither fail the request nor appear in it.
  std::filesystem::create_symlink("gone", data.path() / "player2.xml");
  data.Write("debugSaves/001_Loc000.xml", "not this one");
  Launch("ExtrasMenu");
  Press("Support");
  Press("Yes");
  EXPECT_THAT(app->platform().links,
              ElementsAre("mailto:support@example.com?subject=Support%20request%3a%20The%20Ombrel&body="
                          "%0a%0a%0a%0a---------%0aDiagnostic%20data%3a%0aDevice%20type%3a%20Android%0a"
                          "Game%20version%3a%20" +
                          *engine::Resources::LoadText("pim23_version") +
                          "%0a---------%0a%3e%3e%3e%20player1.xml%3a%0a---------%0a"
                          "a%20b%20%20%20%20c%26%c3%a4__SPACE__%0a---------%0a%0a"));
}

TEST_F(Extras, ASupportRequestThatCannotBeOpenedIsAnErrorThatKeepsTheSavesOutOfTheLog) {
  Launch("ExtrasMenu");
  app->platform().opensLinks = false;
  Press("Support");
  Press("Yes");
  EXPECT_THAT(app->Errors(), ElementsAre("Cannot open the link mailto:support@example.com"));
  // Close accepts no logged errors, so the expected one has to be cleared before the test ends.
  app->ClearLog();
}

TEST_F(Extras, TheCheatMenuNarrowsItsListAndLoadsWithoutSaving) {
  Launch();
  Press("Cheats");
  ASSERT_TRUE(Reaches("CheatMenu"));
  auto& scenes = app->Get<engine::Dropdown>("Scenes");
  auto& saves = app->Get<engine::Dropdown>("Saves");
  // A copy, because choosing a scene below replaces the options.
  const std::vector<std::string> all = saves.options();
  EXPECT_EQ(scenes.options().front(), "Loc000");
  EXPECT_EQ(scenes.options().back(), "Hos015");
  EXPECT_THAT(all.front(), AllOf(StartsWith("001_"), EndsWith(scenes.selectedText())));

  Press("Scenes");
  Press("Loc003");
  // Each also holds for an empty list, so emptiness is ruled out separately.
  EXPECT_THAT(saves.options(), AllOf(testing::Not(testing::IsEmpty()), Each(EndsWith("Loc003"))));
  app->Get<engine::Slider>("Progress").SetValue(1);
  // The slider runs over all saves and not just the narrowed list, and the scene choice follows
  // it.
  EXPECT_EQ(saves.selectedText(), all.back());
  EXPECT_THAT(all.back(), EndsWith(scenes.selectedText()));

  Press("Scenes");
  Press("Hos008");
  Press("Load");
  ASSERT_TRUE(ReachesPlay(10));
  EXPECT_EQ(Gc()->progress.curhos, 8);
  Gc()->TryActivateBackButton();
  app->Run(10);
  // SaveGame reports success even in a cheat game, yet the player's file stays as it was.
  EXPECT_TRUE(Gc()->SaveGame());
  EXPECT_EQ(data.Read("player1.xml"), profile);
}

}  // namespace
}  // namespace menus
