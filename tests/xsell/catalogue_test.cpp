// Reading the catalogue, and the buttons that depend on it.
#include <gmock/gmock.h>

#include "app/registry.h"
#include "engine/localization.h"
#include "engine/ui/image.h"
#include "support/app.h"
#include "xsell/buttons.h"

namespace xsell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds a small catalogue on disk and checks what is read from it and how the two buttons react.
// Tests add files through Put and AddGame, which also list them in the manifest, and then call
// Start, which writes the manifest and the shared resources before it creates the application. A
// file written straight to the pack stays unlisted, which lets a test set disk and manifest at
// odds.
class Catalogue : public testing::Test {
 protected:
  Catalogue() {
    Put("xsell_game_id.txt", "own\r\n");
    manifest += "xsell_games/\r\n";
  }

  void Put(const std::string& path, const std::string& text) {
    pack.Write("xsell/" + path, text);
    manifest += path + "\r\n";
  }
  void AddGame(const std::string& id, const std::string& config = "[android]") {
    // Ends in a bare newline where Put writes a carriage return too, so the reader meets both line
    // endings.
    manifest += "xsell_games/" + id + "/\n";
    Put("xsell_games/" + id + "/game.cfg", config);
  }

  void Start(const std::string& applicationId = "com.example.game") {
    // An empty manifest is not written, which is how a test gets a catalogue with none.
    if (!manifest.empty()) pack.Write("xsell/__manifest__.txt", manifest);
    pack.Write("settings.xml",
               R"(<Settings><Setting name="application_id" value=")" + applicationId + R"("/></Settings>)");
    // The two pictures differ in size so that a test can tell by the width which language is
    // shown.
    pack.AddPng("xsell_system/textures/en/button", 4, 4);
    pack.AddPng("xsell_system/textures/de/button", 8, 8);
    pack.Write("texts/de/a.xml", "<Texts/>");
    pack.Write("texts/fr/a.xml", "<Texts/>");
    pack.AddScene("Menu", R"(
      <Object name="More"><Image sprite="xsell_system/textures/en/button"/><XsellMoreGamesButton/></Object>
      <Object name="Rate"><Image sprite="xsell_system/textures/en/button"/><XsellRateGameButton/></Object>)");
    // emplace destroys the previous application before it makes the new one, as two may not exist
    // together.
    app.emplace(pack, support::AppOptions{.registry = app::MakeRegistry()});
  }

  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& game : Xsell::getGames()) ids.push_back(game.gameId);
    return ids;
  }
  bool Shows(std::string_view button) const { return app->Find(button).activeSelf(); }

  support::Pack pack;
  std::string manifest;
  std::optional<support::App> app;
};

TEST_F(Catalogue, ThePriorityListComesFirstAndOnlyTheManifestCounts) {
  for (const char* id : {"own", "g1", "g2", "g3", "g2"}) AddGame(id);
  // The list holds a blank line, the game itself, an unknown g9 and a repeated g3. The game itself
  // gets no priority from it: g3 and g1 lead, and own and g2 follow in the manifest's order.
  Put("xsell_games/own/priority.cfg", "g3\n\nown\ng1\ng9\ng3");
  pack.Write("xsell/xsell_games/unlisted/game.cfg", "[android]");
  // Without its closing slash the line does not announce a game's folder, although the config
  // below is listed.
  manifest += "xsell_games/slashless\n";
  Put("xsell_games/slashless/game.cfg", "[android]");
  Start();
  EXPECT_EQ(Xsell::GetGameId(), "own");
  EXPECT_THAT(Ids(), ElementsAre("g3", "g1", "own", "g2"));
}

TEST_F(Catalogue, LinksAreThoseOfTheApplicationsStore) {
  // The amazon section counts here: its second UrlStore replaces the first, the line without a
  // colon is passed over, and the rating links of the other sections are ignored.
  AddGame(
      "own",
      "[android.gplay]\nUrlRateMe:play\n[android.amazon]\r\nUrlStore:old\r\nUrlStore:new\r\nother\n[x]\nUrlRateMe:x");
  AddGame("elsewhere", "[android.gplay]\nUrlStore:play");
  Start("com.example.amazon");
  Xsell::GameInfo info;
  ASSERT_TRUE(Xsell::getGame("own", info));
  EXPECT_EQ(info.url, "new");
  EXPECT_EQ(info.rateUrl, "");
  EXPECT_FALSE(Xsell::getGame("elsewhere", info));
  // The failed lookup also clears what the previous one had filled in.
  EXPECT_EQ(info.url, "");

  app->Load("Menu");
  EXPECT_TRUE(Shows("More"));
  EXPECT_FALSE(Shows("Rate"));
}

TEST_F(Catalogue, AnIncompleteCatalogueWarnsOnceAndOnlyHidesItsButtons) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "GameId file not found"},
      {"xsell_game_id.txt", "games dir not found"},
      {"xsell_game_id.txt\nxsell_games/\nxsell_games/empty/", "No valid games"},
  };
  for (const auto& [listed, warning] : cases) {
    // Files from earlier rounds stay on disk, so the manifest alone makes the difference.
    manifest = listed;
    Start();
    XsellMoreGamesButton::AutoOpenOnCreate() = true;
    app->Load("Menu");
    EXPECT_FALSE(Xsell::IsAvailable() || Shows("More") || Shows("Rate"));
    // A hidden button must leave the request to open standing.
    EXPECT_TRUE(XsellMoreGamesButton::AutoOpenOnCreate());
    // One warning, although two buttons asked.
    EXPECT_THAT(app->Warnings(), ElementsAre(testing::HasSubstr(warning)));
    EXPECT_THAT(app->Errors(), IsEmpty());
  }
}

TEST_F(Catalogue, ButtonsFollowTheLanguageAndAnUnreadablePictureIsNone) {
  AddGame("own", "[android]\nUrlRateMe:https://example.com/rate");
  Start();
  app->Load("Menu");
  // French has texts but no picture of its own, so the English one, 4 wide, returns.
  for (const auto& [language, width] : {std::pair{"de", 8}, {"fr", 4}}) {
    engine::Localization::SetLanguage(language);
    // The buttons pick up the new language during a frame.
    app->Step();
    EXPECT_EQ(app->Get<engine::Image>("Rate").sprite->width(), width);
  }
  app->Get<XsellRateGameButton>("Rate").OnActivate();
  EXPECT_THAT(app->platform().links, ElementsAre("https://example.com/rate"));

  EXPECT_EQ(Xsell::LoadGameThumbnail("own").texture, nullptr);
  EXPECT_EQ(app->Logged("Error reading file with WWW: "), 1);
}

}  // namespace
}  // namespace xsell
