// The shipped interface fits every screen, in every language.
#include "bridge/global.h"
#include "devices.h"
#include "engine/localization.h"
#include "engine/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "interface/map/navigation_map.h"
#include "world/locations.h"

namespace interface {
namespace {

using engine::Label;
using engine::Localization;
using harness::Game;
using harness::Hands;

class Fit : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(On, Fit, testing::Values(kDesktop, kWideWindow, kTablet, kPhone, kShortPhone));

// Answers by how much the picture is stretched sideways.
float ExpectWholePictureInReach(Game& game) {
  const engine::Rect safe = bridge::Global::GetScreenSafeArea();
  // The points lie just inside the edges of the 1024 by 600 picture. At each of them the spot must
  // be in the safe area with no control over it, and a tap must come back as the same design
  // pixel, give or take one.
  for (const Vec2 point : {Vec2(1, 1), {1022, 1}, {1, 598}, {1022, 598}, {512, 570}, {340, 598}}) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    const Vec2 screen = Hands::ScreenOf(point);
    EXPECT_TRUE(safe.Contains(screen));
    EXPECT_EQ(engine::EventSystem::Raycast(screen), nullptr);
    game.hands.TapScreen(screen);
    EXPECT_NEAR(game.gc().pointer.mpointer.x, point.x, 1);
    EXPECT_NEAR(game.gc().pointer.mpointer.y, point.y, 1);
    game.Settle();
    // A tap may hit an exit and walk off, so the next point starts from location 0 again.
    if (game.progress().curloc != 0) game.Visit(0);
  }
  // One point lies 100 across and the other 100 down, so the difference holds the screen size of
  // 100 design pixels each way. If that is 87 by 100, the answer is 0.87 and the picture is
  // squeezed sideways.
  const Vec2 unit = Hands::ScreenOf({100, 0}) - Hands::ScreenOf({0, 100});
  return unit.x / unit.y;
}

TEST_P(Fit, TheWholePictureIsInReachAndHardlyStretched) {
  Game& game = Start();
  // Only a phone that is too short to have its buttons beside the picture squeezes it.
  const float least = GetParam().device.screen == kShortPhone.device.screen ? 0.87F : 0.99F;
  EXPECT_THAT(ExpectWholePictureInReach(game), testing::AllOf(testing::Ge(least), testing::Le(1.01F)));
  EnterHiddenObjectScene(game, 0);
  EXPECT_NEAR(ExpectWholePictureInReach(game), 1, 0.01);
}

TEST_F(GameTest, TheWindowMayBeResizedWhilePlaying) {
  Game& game = Start();
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1100, 790}, {1280, 1024}, {700, 900}, {2560, 800}}) {
    SCOPED_TRACE(width);
    game.platform().device = Window(width, height);
    game.Step(3);
    const float stretch = ExpectWholePictureInReach(game);
    // A window narrower than 4:3 squeezes the picture: 1280 by 1024 gives 0.75 * 1.25 = 0.94, and
    // 700 by 900 gives 0.58. The other three sizes are wider, and min holds them at 1.
    EXPECT_NEAR(stretch, std::min(1.F, 0.75F * width / height), 0.01);
    for (const char* button : {"MenuButton", "HintButton", "BackButton"}) {
      EXPECT_TRUE(Hands::CanReach(*Hands::FindControl(button))) << button;
    }
  }
}

// Opens every window at once, over a hidden-object scene.
void ShowEverything(Game& game) {
  EnterHiddenObjectScene(game, 0);
  game.progress().locvisited.fill(true);
  for (const char* name : {"InGameMenu", "SettingsDialog", "ProfileDialog", "QuitDialog", "RateMeDialog", "YesNoDialog",
                           "RulesDialog", "TutorialDialog", "RewardDialog", "TownMap", "OmbrelMap"}) {
    // Get answers null for the windows that are not maps. A map made straight from its template
    // has to be given its controller by hand.
    auto* map = engine::Template{name}.Instantiate(&game.Find("Dialogs")).Get<NavigationMap>();
    if (map) map->game = game::GameController::_instance;
  }
  game.Find("Credits").SetActive(true);
  game.gc().messages.ShowMsg(17, true, false, -1);
  game.Run(0.5);
}

TEST_F(GameTest, ControlsOnAPhoneAreSevenMillimetresEachWay) {
  for (const NamedDevice& phone : {kPhone, kShortPhone}) {
    Game& game = Start({.arrange = KnowTheTown, .device = phone.device});
    ShowEverything(game);
    for (const auto& control : engine::FindAll<engine::Control>()) {
      // Pixels over dots per inch give inches, and 25.4 turns these into millimetres. At 400 dots
      // per inch the limit of 7 is about 110 pixels; the smaller side decides.
      const Vec2 millimetres =
          engine::UiRect::Of(control->object()).screenRect().size() / engine::Screen::Dpi() * 25.4F;
      EXPECT_GE(std::min(millimetres.x, millimetres.y), 7) << control->object().path();
    }
  }
}

TEST_F(GameTest, EveryMinigameHasItsRulesInEveryLanguage) {
  Start();
  for (const std::string& language : Localization::Languages()) {
    const auto keys = Localization::Keys(language);
    for (int location = 0; location < world::LOC::NUMLOCS; ++location) {
      // A negative minigame means that the location has none. Location 7 would need the key
      // minigameDesc_Loc007, and the count of exactly 1 rejects a doubled key as well as a missing
      // one.
      if (world::LOC::LOCS[location].minigame < 0) continue;
      const std::string key = fmt::format("minigameDesc_Loc{:03}", location);
      EXPECT_EQ(std::ranges::count(keys, key), 1) << key << " in " << language;
    }
  }
}

TEST_P(Fit, NoTextIsClipped) {
  Game& game = Start({.arrange = KnowTheTown});
  ShowEverything(game);
  // Pairs a label with the pattern of the keys that are tried in it. MatchesRegex wants the whole
  // key to match, so msg[0-9]+ does not take in tmsg100.
  const std::pair<const char*, const char*> families[] = {
      {"MessagePanel/Text", R"(msg[0-9]+)"}, {"Dialogue/Text", R"(msg[0-9]+)"},
      {"ItemName/Text", R"(iot[0-9]+)"},     {"RewardDialog/Text", R"(iot[0-9]+)"},
      {"Hog1", R"(hos[0-9]+ho.*)"},          {"RulesDialog/Text", "minigameDesc_.*"},
      {"TutorialDialog/Text", "tmsg0.*"},    {"YesNoDialog/Text", "tmsg100|player_delete_confirm"},
  };
  for (const std::string& language : Localization::Languages()) {
    Localization::SetLanguage(language);
    for (const auto& [path, keys] : families) {
      Label& label = game.Get<Label>(path);
      const testing::Matcher<const std::string&> family = testing::MatchesRegex(keys);
      for (const std::string& key : Localization::Keys(language)) {
        if (!family.Matches(key)) continue;
        label.SetKey(key);
        EXPECT_FALSE(label.IsClipped()) << key << " in " << path << ": " << label.text();
      }
    }
    // Labels that keep their own key are checked as well, hidden ones included. The windows stay
    // open from one language to the next, so their texts must have followed the switch.
    for (const auto& label : engine::FindAll<Label>(engine::Search::AllObjects)) {
      EXPECT_FALSE(label->IsClipped()) << label->object().path() << ": " << label->text();
    }
  }
}

}  // namespace
}  // namespace interface
