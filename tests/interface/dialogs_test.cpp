// The shipped dialogs, and saving and leaving the game.
#include <fstream>

#include "bridge/global.h"
#include "devices.h"
#include "engine/audio.h"
#include "engine/localization.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/tutorial_controller.h"
#include "interface/hud/hog_label.h"
#include "interface/map/map_element.h"
#include "media/textures_container.h"
#include "save/global_settings.h"
#include "world/places.h"

namespace interface {
namespace {

using engine::Key;
using engine::Label;
using engine::Scenes;
using harness::Game;
using harness::Hands;
using save::GlobalSettings;
using world::Place;

// As it stands on disk; "-" when it does not.
std::string Stored(const char* file, std::string_view key) {
  // A fresh GameState reads the file on each call, so the answer is what has been written, not
  // what the running game holds in memory. A missing file, a failed load and an absent key all
  // give the same dash.
  save::GameState state(file);
  return state.FileExists() && state.Load() ? state.GetValue(key, "-") : "-";
}

class Dialogs : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(On, Dialogs, testing::Values(kDesktop, kTablet, kPhone));

TEST_P(Dialogs, SettingsTakeEffectAtOnceAndAreWrittenOnClosing) {
  Game& game = Start();
  game.hands.Press("MenuButton");
  game.hands.Press("Settings");
  game.Run(0.3);
  EXPECT_EQ(Hands::FindControl("Credits"), nullptr);
  EXPECT_NEAR(game.Get<engine::Slider>("music_volume_slider").value(), 0.6, 0.001);

  // The press moves the slider from 0.6 to 0.5, and the mixer answers -5 while the dialog is still
  // open. The file has no volume yet; Ok writes it, as 0.500.
  game.hands.Press("music_volume_slider");
  EXPECT_NEAR(*engine::AudioMixer::GetFloat("music_volume"), -5, 0.1);
  game.hands.Press("Fullscreen");
  EXPECT_TRUE(engine::Screen::IsFullscreen());
  EXPECT_FALSE(Hands::CanReach(game.Find("de")));
  game.hands.Press("Language");
  game.hands.Press("de");
  EXPECT_EQ(game.Get<Label>("SettingsDialog/Heading").text(), "Einstellungen");
  EXPECT_EQ(game.Get<Label>("MapButton/Caption").text(), "Karte");

  EXPECT_EQ(Stored("global.xml", "music_volume"), "-");
  game.hands.Press("Ok");
  EXPECT_EQ(Stored("global.xml", "music_volume"), "0.500");
  EXPECT_EQ(Stored("global.xml", "fullscreen"), "True");
}

TEST_P(Dialogs, QuittingIsAskedAboutAndSaves) {
  Game& game = Start();
  game.RequestQuit();
  game.hands.Press("No");
  game.Run(0.3);
  EXPECT_EQ(DialogName(), "");

  game.Visit(Place::RavenLane);
  game.hands.Press("MenuButton");
  game.hands.Press("Quit");
  EXPECT_EQ(DialogName(), "QuitDialog");
  EXPECT_FALSE(game.hasQuit());
  game.hands.Press("Yes");
  EXPECT_TRUE(game.hasQuit());
  EXPECT_EQ(Stored("player1.xml", "p0_curloc"), "1");
}

TEST_F(GameTest, ASecondRequestToQuitIsGrantedEvenOverAnotherDialog) {
  Game& game = Start();
  game.hands.Press("MenuButton");
  // The request puts its question up over the open menu. The next one finds that question
  // unanswered and quits without waiting for Yes.
  game.RequestQuit();
  EXPECT_FALSE(game.hasQuit());
  game.RequestQuit();
  EXPECT_TRUE(game.hasQuit());
}

TEST_P(Dialogs, TheMenuSavesAndLeavesForTheMainMenu) {
  Game& game = Start();
  game.Visit(Place::RavenLane);
  game.hands.Press("MenuButton");
  game.hands.Press("MainMenu");
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  // The handle turns false once the controller is destroyed, so this shows that the running game
  // was torn down and not just covered.
  EXPECT_FALSE(game::GameController::_instance);
  EXPECT_EQ(Stored("player1.xml", "p0_curloc"), "1");
}

TEST_F(GameTest, TheGameSavesItselfAfterAnArrivalAndWhenItIsLeft) {
  Game& game = Start();
  game.Run(5);
  game.ClearLog();
  game.Visit(Place::RavenLane);
  game.Visit(Place::HotelLobby);
  // Both visits are over but the disk still has the start, 0: an arrival only makes a save due.
  // The ten seconds let it happen, and the single log line shows that two close arrivals share one
  // save, which holds the later place, 3.
  EXPECT_EQ(Stored("player1.xml", "p0_curloc"), "0");
  game.Run(10);
  EXPECT_EQ(game.Logged("Autosaving..."), 1);
  EXPECT_EQ(Stored("player1.xml", "p0_curloc"), "3");

  game.Visit(Place::RavenLane);
  // No time is run before the file is looked at, so losing the focus, like the pause below, has to
  // save at once.
  game.SetFocus(false);
  EXPECT_EQ(Stored("player1.xml", "p0_curloc"), "1");
  game.Visit(Place::HotelFront);
  game.SetPaused(true);
  EXPECT_EQ(Stored("player1.xml", "p0_curloc"), "0");
}

TEST_F(GameTest, OneLocationSceneIsLoadedAtATimeAndAStoryVideoReplacesAll) {
  Game& game = Start();
  EXPECT_TRUE(Scenes::IsLoaded("Loc000"));
  EnterHiddenObjectScene(game, 0);
  EXPECT_FALSE(Scenes::IsLoaded("Loc000"));
  EXPECT_TRUE(Scenes::IsLoaded("Hos000"));
  EXPECT_EQ(media::TexturesContainer::curLoc(), "Hos000");

  EXPECT_TRUE(game.gc().notify._RequestPlayIngameVideo("ombrel2"));
  game.Step(2);
  EXPECT_EQ(Scenes::ActiveName(), "Ombrel2Video");
}

// Takes a new game to the question whether the tutorial is wanted: once the state is SS_SMS in
// phase 3, a tap on the picture leads on to the dialog with the key tmsg100. ASSERT needs a void
// function, and when it fails it leaves this helper but not the test that called it.
void WaitForTutorialPrompt(Game& game) {
  ASSERT_TRUE(game.RunUntil([&] { return game.gc().ss == game::SS_SMS && game.gc().phase == 3; }));
  game.hands.Tap({512, 300});
  ASSERT_TRUE(game.RunUntil([] { return KeyShownBy("YesNoDialog") == "tmsg100"; }));
}

TEST_P(Dialogs, TheTutorialSpeaksOfClicksOrOfTaps) {
  Game& game = Start({.start = harness::Start::NewGame});
  WaitForTutorialPrompt(game);
  game.hands.Press("Yes");
  game.WaitForRest();
  EXPECT_TRUE(game.progress().tutorialon);
  EXPECT_EQ(KeyShownBy("Text"), game.hands.UsesTouch() ? "tmsg000_touch" : "tmsg000");
}

TEST_P(Dialogs, TheTutorialPointsAtTheControlsThatItSpeaksOf) {
  Game& game = Start();
  // Names the pointers that can be seen now. They are judged by their enabled image, because a
  // pointer object may be found while it points at nothing. The short run lets them react to what
  // the caller just did.
  const auto pointers = [&] {
    game.Run(0.3);
    std::vector<std::string> names;
    for (const auto& pointer : engine::FindAll<TutorialPointer>()) {
      if (pointer->object().Get<engine::Image>()->enabled()) names.push_back(pointer->object().name());
    }
    return names;
  };
  const auto show = [&](int message) {
    game.gc().tutorial.ShowTutorialMsg(message);
    game.hands.DismissDialogs();
    return pointers();
  };
  // On a mobile device the pointer starts at the bag and moves on to the item once that is
  // revealed; elsewhere it is at the item from the beginning. Tapping the item ends the pointing.
  EXPECT_THAT(show(2), testing::ElementsAre(bridge::Global::IsMobileDevice() ? "BagPointer" : "ItemPointer"));
  game.hands.RevealItem(world::Item::BankCard);
  EXPECT_THAT(pointers(), testing::ElementsAre("ItemPointer"));
  game.hands.TapItem(world::Item::BankCard);
  EXPECT_THAT(pointers(), testing::IsEmpty());

  game.gc().UnselectInventoryItem();
  EnterHiddenObjectScene(game, 6);
  EXPECT_THAT(show(6), testing::ElementsAre("ListPointer"));
  EXPECT_THAT(show(7), testing::ElementsAre("HintPointer"));
  game.hands.Press("BackButton");
  game.Settle();
  EXPECT_THAT(pointers(), testing::IsEmpty());
}

TEST_F(GameTest, ATutorialPromptThatIsJustClosedSaysNo) {
  Game& game = Start({.start = harness::Start::NewGame});
  WaitForTutorialPrompt(game);
  game.Press(Key::Escape);
  game.WaitForRest(2);
  EXPECT_FALSE(game.progress().tutorialon);
}

TEST_F(GameTest, TheRatingIsAskedForOnceAndNeverAfterItWasGiven) {
  Game& game = Start();
  const auto arrive = [&] {
    game.gc().GoTo(Place::MarketSquare);
    game.WaitForRest();
  };
  arrive();
  EXPECT_EQ(Stored("global.xml", "RateMePrompted_68"), "true");
  game.hands.Press("No");
  arrive();
  EXPECT_EQ(DialogName(), "");

  // Without this mark the question comes up again after a No. After the Yes below, the same
  // removal brings nothing up, so a given rating must be remembered apart from the mark.
  GlobalSettings::GetState().RemoveKey("RateMePrompted_68");
  arrive();
  game.hands.Press("Yes");
  EXPECT_THAT(game.platform().links, testing::ElementsAre(testing::HasSubstr("example.com")));
  GlobalSettings::GetState().RemoveKey("RateMePrompted_68");
  arrive();
  EXPECT_EQ(DialogName(), "");
}

class Profiles : public GameTest {
 protected:
  void Open() {
    engine::Template{"ProfileDialog"}.Instantiate(&game.Find("Dialogs"));
    game.Run(0.3);
  }
  void Add(const std::string& name) {
    game.hands.Press("NameField");
    game.Type(name);
    game.Press(Key::Return);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const char slot : std::string("12345")) names.push_back(game.Get<Label>(std::string("Player") + slot).text());
    return names;
  }

  // Starts the game before the test body runs. The object is owned by GameTest, and another call
  // of Start would replace it and leave this reference dangling.
  Game& game = Start();
};

TEST_F(Profiles, AreAddedChosenAndDeleted) {
  Open();
  EXPECT_FALSE(game.Get<engine::Button>("Delete").interactable());
  // Markup, a quote, an ampersand and Cyrillic letters have to come back from the XML file
  // unchanged. The label must have rich text off, so that the tag is shown as plain letters.
  const std::string odd = "<b>\"Жанна\" & Co";
  Add(odd);
  Add("Beta");
  EXPECT_THAT(Names(), testing::ElementsAre("Player", odd, "Beta", "---", "---"));
  EXPECT_EQ(Stored("player2.xml", "p0_name"), odd);
  EXPECT_FALSE(game.Get<Label>("Player2").style().rich);

  game.hands.Press("Slot4");
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerIndex(), 3);
  game.hands.Press("Slot2");
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerName(), odd);

  game.hands.Press("Delete");
  game.Press(Key::Escape);
  game.Run(0.3);
  EXPECT_EQ(DialogName(), "ProfileDialog");
  game.hands.Press("Delete");
  game.Run(0.3);
  // The spot is taken while the button exists, since the first click closes the question and the
  // second lands on whatever is there then.
  const Vec2 yes = Hands::ScreenOf(*Hands::FindControl("Yes"));
  for (int click = 0; click < 2; ++click) game.Click(yes);
  EXPECT_THAT(Names(), testing::ElementsAre("Player", "---", "Beta", "---", "---")) << "a double click deletes one";
  EXPECT_EQ(Stored("global.xml", "player_index"), "1");
  EXPECT_FALSE(save::GameState("player2.xml").FileExists());
}

TEST_F(Profiles, RefuseANameThatIsBlankOrShownAlready) {
  Open();
  // The second equals the first profile's name once its outer spaces are gone, and the third is
  // the text that marks an empty slot.
  for (const std::string name : {"  ", " Player ", "---"}) {
    Add(name);
    EXPECT_EQ(Names()[1], "---");
    EXPECT_EQ(GlobalSettings::GetCurrentPlayerIndex(), 1);
    // A refused name stays in the field and would run into the next one. One Backspace per byte is
    // enough because these names are plain ASCII.
    for (std::size_t letter = 0; letter < name.size(); ++letter) game.Press(Key::Backspace);
  }
}

TEST_F(Profiles, KeepAnUnreadableFileAside) {
  for (const char* file : {"player1.xml", "player2.xml"}) std::ofstream(game.dataFolder() / file) << "<half a " << file;
  Open();
  Add("Beta");
  EXPECT_THAT(Names(), testing::ElementsAre("Player", "Beta", "---", "---", "---"));
  EXPECT_EQ(engine::ReadFile(game.dataFolder() / "player1.xml.damaged"), "<half a player1.xml");
  EXPECT_EQ(engine::ReadFile(game.dataFolder() / "player2.xml.damaged"), "<half a player2.xml");
  // TearDown fails on any logged error, so the expected ones have to be dropped before the test
  // ends.
  game.ClearLog();  // the store has reported them
}

class Cheats : public GameTest {
 protected:
  // Cheats hang on the player's name: this manager answers with the one from the cheat_mode_name
  // setting.
  struct Tester final : bridge::IPlayerManager {
    std::string getCurrentPlayerName() override { return engine::Resources::Setting("cheat_mode_name"); }
  };

  static void Enable() { bridge::Global::SetPlayerManager(std::make_unique<Tester>()); }

  Game& game = Start({.arrange = [](game::Progress& p) { p.roomcomment = p.sms1shown = true; }});
};

TEST_F(Cheats, TheKeysDoNothingForAPlayer) {
  const auto controller = game::GameController::_instance;
  for (const Key key : {Key::F7, Key::F10}) game.Press(key);
  EXPECT_TRUE(controller);
  EXPECT_EQ(DialogName(), "");
}

TEST_F(Cheats, F10ShowsTheMapsLinks) {
  Enable();
  game.Press(Key::F10);
  // The count right after F10 is the whole map. One press on a place leaves three elements, the
  // next brings the rest back, and curloc shows that neither press travelled.
  const std::size_t all = engine::FindAll<MapElement>().size();
  game.hands.Press("RavenLane");
  EXPECT_EQ(engine::FindAll<MapElement>().size(), 3U);
  game.hands.Press("RavenLane");
  EXPECT_EQ(engine::FindAll<MapElement>().size(), all);
  EXPECT_EQ(game.progress().curloc, Place::HotelFront);
}

TEST_F(Cheats, AButtonFindsTheHiddenObjects) {
  Enable();
  game.progress().mhovar.fill(0);
  EnterHiddenObjectScene(game, 0);
  game.hands.Press("SkipHog");
  game.Settle();
  EXPECT_THAT(game.progress().hofound[0], testing::Each(true));
}

TEST_F(Cheats, F7RestartsFromTheNextDebugSave) {
  Enable();
  const std::vector<std::string> saves = engine::Resources::List("saves/debug");
  ASSERT_GE(saves.size(), 3U);
  for (const int index : {1, 2}) {
    const auto before = game::GameController::_instance;
    // The first press goes to index 1 and the second to 2. The index is kept in Debug_Game.xml, so
    // it outlives the controller that a restart replaces. A save's name ends in that of its scene,
    // which tells whether the right one was loaded.
    game.Press(Key::F7);
    game.Settle();
    EXPECT_FALSE(before);
    EXPECT_EQ(Stored("Debug_Game.xml", "debug_save"), std::to_string(index));
    EXPECT_THAT(saves[index], testing::EndsWith(media::TexturesContainer::curLoc()));
  }
}

}  // namespace
}  // namespace interface
