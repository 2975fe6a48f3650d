// A bounded mutation run: whatever has happened to the files that the game reads, it still leads to a game that plays.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/launch.h"
#include "app/registry.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "harness/game.h"
#include "playthrough/player.h"
#include "playthrough/sight.h"
#include "playthrough/wanderer.h"

namespace playthrough {
namespace {

namespace fs = std::filesystem;
using harness::ContentFolder;
using harness::Hands;

// Each round damages a save, the settings or the catalogue in a temporary folder, starts the game
// on it, and lets a player and random inputs loose on the result. A round passes if the game can
// still be played and logs nothing but the complaints its test names. The kind of damage and a
// seed are the test's parameters. One set of dice makes the choices in a case, so a seed repeats
// its run, and an added or removed throw changes whatever follows it.
constexpr int kRoundsPerCase = 12;
constexpr int kInputsPerRound = 25;

// The values include negatives, numbers beyond 32 bits or the range of a float, words, an empty
// text and a path. Adding or moving one changes what a given seed picks.
constexpr std::array kHostileValues = {
    "-1",  "-2",   "2",     "3",    "5",   "6",   "15",  "16",         "35",          "61",          "103",
    "104", "110",  "111",   "200",  "0.5", "nan", "inf", "2147483647", "-2147483648", "99999999999", "1e39",
    "",    "True", "-1e38", "0x10", " 7 ", "{}",  "%s",  "../../x",    "1000000000",  "-1000000000", "0"};

// The order must match the names in NameOf, which are looked up by the enumerator's number.
enum class Damage { CutShort, FlippedBytes, HostileNumbers };

std::string NameOf(const testing::TestParamInfo<std::tuple<Damage, int>>& info) {
  constexpr std::array kNames = {"CutShort", "FlippedBytes", "HostileNumbers"};
  // The seed follows the kind, as in "FlippedBytes1", which keeps the names unique. A kind without
  // a name would throw here.
  return fmt::format("{}{}", kNames.at(static_cast<int>(std::get<0>(info.param))), std::get<1>(info.param));
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // A directory is listed in no particular order. Sorting lets the same throw pick the same file
  // on each machine.
  std::ranges::sort(files);
  return files;
}

class DamagedFiles : public testing::TestWithParam<std::tuple<Damage, int>> {
 protected:
  // Hostile numbers replace what stands between `opening` and the next `closing`, in about one line of `share`.
  std::string Damaged(std::string bytes, std::string_view opening, char closing, int share) {
    // The bytes must not be empty, since a throw below 0 would divide by zero.
    const auto anywhere = [&] { return dice.Below(static_cast<int>(bytes.size())); };
    switch (std::get<Damage>(GetParam())) {
      case Damage::CutShort:
        // The length kept is 0 to size - 1, so at least one byte goes and the file may end up
        // empty.
        return bytes.substr(0, anywhere());
      case Damage::FlippedBytes:
        // A throw of 0 to 3 counts down to 0 inclusive, which makes one to four flips of a single
        // bit.
        for (int flips = dice.Below(4); flips >= 0; --flips) bytes[anywhere()] ^= static_cast<char>(1 << dice.Below(8));
        return bytes;
      case Damage::HostileNumbers:
        break;
    }
    // The search goes on from behind the opening just found, so a value put in there is not
    // matched from its start again.
    for (std::size_t at = 0; (at = bytes.find(opening, at)) != std::string::npos;) {
      at += opening.size();
      // Most of a save is rows of flags, in which a number does little harm.
      const std::string_view line = std::string_view(bytes).substr(0, at).substr(bytes.rfind('\n', at - 1) + 1);
      // The line reaches only up to the value, so the name before it decides. It is a view into
      // the bytes and must not be used after the replacement below. With a share of 3, a flag is
      // hit once in 60 times.
      const bool flag = line.find("show") != line.npos || line.find("found") != line.npos;
      if (dice.OneIn(flag ? 20 * share : share)) {
        // Without a closing character the count is huge, and replace then takes the rest of the
        // text.
        bytes.replace(at, bytes.find(closing, at) - at, dice.OneOf(kHostileValues));
      }
    }
    return bytes;
  }
  // Changes what stands in the quotes, so that value="1" may become value="nan" while the markup
  // stays well formed.
  std::string DamagedXml(std::string text, int share) { return Damaged(std::move(text), "value=\"", '"', share); }

  // From some point of the story. The last name in a file holds, and the shipped one would turn cheat mode on.
  std::string AnySave() {
    std::string save = engine::ReadFile(dice.OneOf(FilesIn(ContentFolder() / "saves/debug"))).value();
    return save.insert(save.rfind("</"), "<Item name=\"p0_name\" value=\"Nell\"/>\n<Item name=\"ap\" value=\"0\"/>\n");
  }

  void Start(const fs::path& content, const fs::path& data) {
    // The device is kept in the options too, because the player is given them along with the
    // application.
    options.device = dice.OneIn(2) ? platform::Device::Desktop() : platform::Device::Phone();
    app.emplace(content, support::AppOptions{app::MakeRegistry(), options.device, data, dice.Seed()});
    app::Launch("MainMenu");
    app->Run(1);
  }

  // The saved game or a new one comes to rest, stands up to random inputs, and comes to rest again.
  void ExpectPlayable(std::initializer_list<std::string_view> complaints) {
    Player player(*app, options, dice);
    try {
      player.TidyUp();
      Wanderer wanderer(*app, dice);
      // Random inputs may leave the game or end the application; both stop the loop early and
      // neither is a failure.
      for (int input = 0; input < kInputsPerRound && InGame() && !app->hasQuit(); ++input) wanderer.Act();
      if (!app->hasQuit()) player.TidyUp();
    } catch (const std::exception& error) {
      // Once the application has quit, the player cannot finish what it was doing, so an exception
      // then means nothing.
      if (!app->hasQuit()) ADD_FAILURE() << error.what() << "\n" << Describe() << "\n" << player.intent();
    }
    for (const std::string& error : app->Errors()) {
      // A complaint is matched by its start, since the rest of the message may vary.
      const auto is_complaint = [&](std::string_view start) { return error.starts_with(start); };
      EXPECT_TRUE(std::ranges::any_of(complaints, is_complaint)) << error << "\n" << Describe();
    }
    // The application must go before the round's temporary folders, which are locals of the test
    // and are deleted at the end of the round.
    app.reset();
  }

  Dice dice{static_cast<std::uint64_t>(std::get<int>(GetParam()))};
  Options options;
  std::optional<support::App> app;
};

constexpr std::string_view kCorrupt = "Failed loading XML file";

TEST_P(DamagedFiles, ASaveLeadsToAGame) {
  for (int round = 0; round < kRoundsPerCase; ++round) {
    SCOPED_TRACE(round);
    const support::TempFolder data;
    // A share of 3 ruins much of the save, and 100 only a few values. It matters for hostile
    // numbers alone; the other kinds ignore it.
    data.Write("player1.xml", DamagedXml(AnySave(), dice.OneOf(std::array{3, 20, 100})));
    Start(ContentFolder(), data.path());
    ExpectPlayable({kCorrupt});
  }
}

TEST_P(DamagedFiles, SettingsLeadToAGame) {
  std::string settings = "<the_ombrel_save_file format=\"1.0\">\n";
  for (const char* key : {"master_volume", "music_volume", "sfx_volume", "fullscreen", "player_index", "language",
                          "game_finished", "AppRated", "RateMePrompted_68"}) {
    settings += fmt::format("  <Item name=\"{}\" value=\"1\" />\n", key);
  }
  settings += "</the_ombrel_save_file>\n";
  for (int round = 0; round < kRoundsPerCase; ++round) {
    SCOPED_TRACE(round);
    const support::TempFolder data;
    data.Write("global.xml", DamagedXml(settings, 2));
    // The save stays whole, so trouble in this test comes from the settings.
    data.Write("player1.xml", AnySave());
    Start(ContentFolder(), data.path());
    // Opening and confirming both dialogs makes the game use the damaged settings before it is
    // played.
    for (const char* control : {"Settings", "Ok", "ChangePlayer", "Ok"}) {
      Hands(*app).Press(control);
      app->Run(0.4);
    }
    ExpectPlayable({kCorrupt});
  }
}

TEST_P(DamagedFiles, ACatalogueLeadsToAGame) {
  const std::vector<fs::path> files = FilesIn(ContentFolder() / "xsell");
  for (int round = 0; round < kRoundsPerCase; ++round) {
    SCOPED_TRACE(round);
    const support::TempFolder pack, data;
    for (const fs::directory_entry& entry : fs::directory_iterator(ContentFolder())) {
      // Everything but the catalogue is linked instead of copied. The catalogue is written as real
      // files, so that damage stays out of the shipped content.
      if (entry.path().filename() != "xsell") fs::create_symlink(entry, pack.path() / entry.path().filename());
    }
    for (const fs::path& file : files) {
      const std::string bytes = engine::ReadFile(file).value();
      // The path relative to the content folder keeps the leading "xsell". About one file in four
      // is damaged; hostile numbers then replace the text from a colon to the end of its line.
      pack.Write(file.lexically_relative(ContentFolder()).string(),
                 dice.OneIn(4) ? Damaged(bytes, ":", '\n', 2) : bytes);
    }
    data.Write("player1.xml", AnySave());
    Start(pack.path(), data.path());
    for (const char* control : {"RateGame", "MoreGames", "OtherGameButton"}) {
      // With a damaged catalogue a control may be missing, which is allowed; the round goes on
      // without it.
      if (Hands::FindControl(control)) Hands(*app).Press(control);
      app->Run(1);
      app->Draw();
    }
    ExpectPlayable({"Error reading file with WWW"});
  }
}

// Three kinds and the seeds 0 and 1 make six cases for each test, or 72 rounds.
INSTANTIATE_TEST_SUITE_P(Mutations, DamagedFiles,
                         testing::Combine(testing::Values(Damage::CutShort, Damage::FlippedBytes,
                                                          Damage::HostileNumbers),
                                          testing::Range(0, 2)),
                         NameOf);

}  // namespace
}  // namespace playthrough
