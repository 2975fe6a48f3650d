// The controller's own main menu and pause menu, worked by clicks.
#include <gmock/gmock.h>

#include "engine/find.h"
#include "harness/game.h"
#include "media/widgets.h"
#include "save/player_prefs_x.h"
#include "world/places.h"

namespace game {
namespace {

using save::PlayerPrefsX;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using world::Place;

// The tests reach every menu by sprite name, starting in the hotel lobby. The check at teardown
// also holds for a run that logged no errors at all, as Each accepts an empty list.
class BuiltInMenuTest : public testing::Test {
 protected:
  // Without the interface no location scene is loaded, so videos are not found.
  void TearDown() override { EXPECT_THAT(game.Errors(), Each(HasSubstr("video clip"))); }

  // Clicks the middle of the visible sprite of that name.
  void Press(std::string_view name) {
    const media::TzSprite& sprite = game.Get<media::TzSprite>(name);
    // A failed assertion here leaves only this helper, so the test goes on to its next press,
    // already marked as failed.
    ASSERT_TRUE(sprite.IsVisible()) << name;
    game.ClickAt(sprite.m_Pos + Vec2(sprite.m_Width, sprite.m_Height) / 2.f);
    game.Run(0.3);
  }
  void Pause() {
    gc.Enter(SS_GP);
    game.Run(0.3);
  }
  void AddPlayer(const std::string& suffix) {
    Press("MMPlrNewPlayer");
    game.Type(suffix);
    game.Press(engine::Key::Return);
    game.Run(0.1);
  }

  // Must stay above gc, which is bound to this game's controller while the fixture is constructed.
  harness::Game game{{.arrange = [](Progress& p) { p.curloc = Place::HotelLobby; }, .with_interface = false}};
  GameController& gc = game.gc();
};

TEST_F(BuiltInMenuTest, PausingKeepsTheCloseupAndStoresTheVolumes) {
  gc.closeup.Open(1);
  game.WaitForRest();
  Pause();
  Press("GP_opt");
  const Vec2 middle = engine::FindFirst<media::GuiHSlider>()->hsrect.center();
  // The slider's rectangle and Click count y from opposite edges, hence the flip: with a screen
  // 768 high, a middle at y 300 is clicked at 468.
  game.Click({middle.x, engine::Screen::Size().y - middle.y});
  Press("IGOback");
  // Half way along the slider is about 0.5. The tolerance leaves room for rounding to whole pixels
  // and for the slider's handle.
  EXPECT_NEAR(PlayerPrefsX::GetFloat("mv"), 0.5, 0.05);
  Press("GP_cont");
  game.WaitForRest();
  EXPECT_EQ(gc.progress.curclup, 1);
  EXPECT_TRUE(gc.closeup.spCBG->IsVisible());
}

TEST_F(BuiltInMenuTest, AGameThatWasLeftGoesOnWhereItStood) {
  Pause();
  Press("GP_mmsave");
  ASSERT_EQ(gc.gs, GS_MAINMENU);
  // The third button turns the new game down, so the fourth must still find the game that was left
  // in the lobby.
  for (const char* button : {"MMbtnPlay", "MMNewGame", "MMNGNo", "MMLastGame"}) Press(button);
  game.WaitForRest();
  EXPECT_EQ(gc.progress.curloc, Place::HotelLobby);
}

TEST_F(BuiltInMenuTest, PlayersGetDistinctNamesAndANewOnesGameIsSaved) {
  gc.ExitGame();
  Press("MMIfThis");
  AddPlayer("");
  AddPlayer(" of Wickmere");
  AddPlayer(" of Wickmere");
  // Names are cut to 15 characters, and a repeated name gets its number within that length: the 18
  // characters of "Player of Wickmere" become "Player of Wickm", then "Player of Wick2". The last
  // slot stays empty.
  EXPECT_THAT(gc.saves.PNames, ElementsAre("Player", "Player2", "Player of Wickm", "Player of Wick2", ""));

  Press("MMPlrDelete");
  Press("MMPlrOK");
  // Rows count from 0, so the player added last had the keys that begin with p3.
  EXPECT_FALSE(PlayerPrefsX::HasKey("p3_name"));
  game.ClickAt(rcPlr(1).center());
  for (const char* button : {"MMPlrOK", "MMbtnPlay", "MMCDLbtnHardcore"}) Press(button);
  // The preferences below mean something only once no save is pending, which can be later than the
  // moment the player gets control.
  ASSERT_TRUE(game.RunUntil([&] { return gc.IsGameInteractable() && !gc.dosave; }));
  // The fixture's lobby applies to the game it set up. A new player's game begins in front of the
  // hotel.
  EXPECT_EQ(gc.progress.curloc, Place::HotelFront);
  EXPECT_EQ(PlayerPrefsX::GetInt("ap"), 1);
  EXPECT_EQ(PlayerPrefsX::GetInt("p1_difflevel"), 2);
  EXPECT_TRUE(PlayerPrefsX::GetBool("p1_valid"));
}

TEST_F(BuiltInMenuTest, ExitAsksFirst) {
  gc.ExitGame();
  // The exit is asked for twice, so a refused question must be able to come up again, and asking
  // alone must not quit.
  for (const char* button : {"MMbtnCredits", "MMCredClose", "MMbtnExit", "MMExitNo", "MMbtnExit"}) Press(button);
  EXPECT_FALSE(game.hasQuit());
  Press("MMExitYes");
  EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace game
