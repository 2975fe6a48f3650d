// The global settings and the typed access to the player's save.
#include "save/fixture.h"
#include "save/global_settings.h"
#include "save/player_prefs_x.h"

namespace save {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

using GlobalSettingsTest = SaveFixture;
using PlayerPrefsXTest = SaveFixture;

// Checks the static facades through what they return and what reaches the data folder.
// GlobalSettings and PlayerPrefsX both keep their state in memory between calls, so each test
// depends on the order of its steps: a file written behind their back counts only once something
// makes them read again. The fixture gives every test a new folder and an application whose pack
// holds a default save.
TEST_F(GlobalSettingsTest, VolumesAreClampedAndWaitForSave) {
  EXPECT_EQ(GlobalSettings::GetAudioVolume("master_volume"), 0.8f);
  EXPECT_EQ(GlobalSettings::GetAudioVolume("music_volume"), 0.6f);
  EXPECT_EQ(GlobalSettings::GetAudioVolume("other"), 1.f);
  GlobalSettings::SetAudioVolume("music_volume", 1.7f);
  GlobalSettings::SetAudioVolume("sfx_volume", -0.2f);
  GlobalSettings::SetFullscreen(true);
  // Setters change only the store in memory, so no file exists until Save.
  EXPECT_FALSE(data.Has("global.xml"));
  GlobalSettings::Save();
  EXPECT_THAT(data.Read("global.xml"), HasSubstr("\"music_volume\" value=\"1.000\""));
  EXPECT_THAT(data.Read("global.xml"), HasSubstr("\"sfx_volume\" value=\"0.000\""));
  EXPECT_THAT(data.Read("global.xml"), HasSubstr("\"fullscreen\" value=\"True\""));
}

TEST_F(GlobalSettingsTest, ValuesThatDoNotParseTakeTheirDefaults) {
  for (const char* key : {"player_index", "music_volume", "fullscreen"}) GlobalSettings::GetState().SetValue(key, "?");
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerIndex(), 1);
  EXPECT_EQ(GlobalSettings::GetAudioVolume("music_volume"), 0.6f);
  EXPECT_FALSE(GlobalSettings::GetFullscreen());
  EXPECT_THAT(app.Warnings(), SizeIs(3));
  // This one does parse, but a negative index is raised to the first player.
  GlobalSettings::GetState().SetValue("player_index", "-3");
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerIndex(), 1);
}

TEST_F(GlobalSettingsTest, FilesWithCommentsDoNotBreakTheMenus) {
  data.Write("global.xml", "<a><!-- note --></a>");
  data.Write("player2.xml", "<a><!-- note --></a>");
  GlobalSettings::SetCurrentPlayerIndex(2);
  // The second player's file is damaged as well, so its name falls back to the default.
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerName(), "Player");
  EXPECT_THAT(data.Read("global.xml"), HasSubstr("\"player_index\" value=\"2\""));
  EXPECT_TRUE(data.Has("global.xml.damaged"));
}

TEST_F(GlobalSettingsTest, ThePlayersNameIsReadAgainOnlyAfterAnotherProfile) {
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerName(), "Player");
  data.Write("player1.xml", SaveText("p0_name", "Nell"));
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerName(), "Player");
  GlobalSettings::SetCurrentPlayerIndex(2);
  // Index 0 also ends up at the first player. Going by way of player 2 is what drops the
  // remembered name.
  GlobalSettings::SetCurrentPlayerIndex(0);
  EXPECT_EQ(GlobalSettings::GetCurrentPlayerName(), "Nell");
}

TEST(Decibels, FollowTheFourthPowerBothWays) {
  // The curve is -80 * (1 - volume)^4. At 0.5 that is -80 * 0.0625 = -5, and at 0.8 it is -80 *
  // 0.0016 = -0.128.
  for (const auto& [volume, db] : {std::pair{0.f, -80.f}, {0.5f, -5.f}, {0.8f, -0.128f}, {1.f, 0.f}}) {
    EXPECT_NEAR(GlobalSettings::ToDecibels(volume), db, 1e-4);
    EXPECT_NEAR(GlobalSettings::FromDecibels(db), volume, 1e-4);
  }
  EXPECT_EQ(GlobalSettings::ToDecibels(-1), -80);
  EXPECT_EQ(GlobalSettings::FromDecibels(6), 1);
}

TEST_F(PlayerPrefsXTest, InitPrefersTheInstalledStoreThenTheFileThenTheDefault) {
  data.Write("player1.xml", "<a><Item name='half' value='read'/><!-- note --></a>");
  PlayerPrefsX::Init();
  EXPECT_EQ(PlayerPrefsX::GetString("from"), "default");
  // The item stands before the comment that spoils the file, yet nothing of a half-read file may
  // remain.
  EXPECT_FALSE(PlayerPrefsX::HasKey("half"));

  data.Write("player1.xml", SaveText("from", "file"));
  PlayerPrefsX::Init();
  // The default store is already installed, so the new file is not looked at.
  EXPECT_EQ(PlayerPrefsX::GetString("from"), "default");
  // Installs a store that names the file but has not read it. The next Init then does the reading.
  PlayerPrefsX::Init(GameState("player1.xml"));
  PlayerPrefsX::Init();
  EXPECT_EQ(PlayerPrefsX::GetString("from"), "file");

  EXPECT_TRUE(PlayerPrefsX::DeleteSave());
  EXPECT_FALSE(PlayerPrefsX::SaveExists());
}

TEST_F(PlayerPrefsXTest, EncodesEachType) {
  PlayerPrefsX::Init();
  PlayerPrefsX::SetBool("b", false);
  PlayerPrefsX::SetFloat("f", -0.5f);
  PlayerPrefsX::SetString("word", "false");
  EXPECT_EQ(PlayerPrefsX::GetString("b"), "0");
  EXPECT_EQ(PlayerPrefsX::GetString("f"), "-0.500000");
  // Text that is not a number counts as true, even the word "false".
  EXPECT_TRUE(PlayerPrefsX::GetBool("word"));
  // The default takes the same six decimals as a stored value, so 0.1234567 comes back as
  // 0.123457.
  EXPECT_EQ(PlayerPrefsX::GetFloat("absent", 0.1234567f), 0.123457f);
  EXPECT_EQ(PlayerPrefsX::GetInt("word", 7), 7);
  // The warning is for "word" read as an integer; an absent key gives none.
  EXPECT_THAT(app.Warnings(), SizeIs(1));
}

TEST_F(PlayerPrefsXTest, DebugSavesAreNumberedAndLeaveTheRealSaveAlone) {
  PlayerPrefsX::Init();
  PlayerPrefsX::SetAllowSaving(false);
  PlayerPrefsX::DebugSave("Loc004");
  EXPECT_THAT(data.Read("debugSaves/001_Loc004.xml"), HasSubstr("default"));
  // The next number is one above the highest in use. Only 999 counts here: notes.xml has no number
  // and the 2000 file is not XML, so 1000 follows, with a fourth digit.
  for (const char* name : {"999_Loc001.xml", "notes.xml", "2000_Loc001.txt"}) {
    data.Write(std::string("debugSaves/") + name, "");
  }
  PlayerPrefsX::DebugSave("Hos002");
  EXPECT_TRUE(data.Has("debugSaves/1000_Hos002.xml"));

  PlayerPrefsX::Save();
  EXPECT_FALSE(PlayerPrefsX::SaveExists());
  PlayerPrefsX::SetAllowSaving(true);
  PlayerPrefsX::Save();
  EXPECT_TRUE(PlayerPrefsX::SaveExists());
}

}  // namespace
}  // namespace save
