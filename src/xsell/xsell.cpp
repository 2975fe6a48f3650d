// Builds the catalogue for this application's store, in the order in which it is shown.
#include "xsell/xsell.h"

#include <algorithm>
#include <filesystem>

#include "engine/application.h"
#include "engine/localization.h"
#include "engine/resources.h"
#include "xsell/catalogue_files.h"

namespace xsell {
namespace {

using GameInfo = Xsell::GameInfo;

// Reads the catalogue on first use and answers lookups from it. Availability, ids and game lists
// go through TryInit, which has the shared Catalogue parse itself once: find this game's id, walk
// the game folders, keep those with a section for this channel, and sort them. A failed step turns
// the catalogue off, and no game is found from then on. Pictures and button textures are loaded
// anew on each call, without asking whether the catalogue is on.
constexpr std::string_view URL_STORE = "UrlStore:";
constexpr std::string_view URL_RATE = "UrlRateMe:";
constexpr char GAMES_DIR[] = "xsell_games";
constexpr std::string_view LOGO_FILENAME = "logo.png";
constexpr std::string_view THUMBNAIL_FILENAME = "thumbnail.png";
constexpr char kGameIdFile[] = "xsell_game_id.txt";

std::string GameFile(std::string_view gameId, std::string_view file) {
  return CatalogueFiles::FullPath(fmt::format("{}/{}/{}", GAMES_DIR, gameId, file));
}

// The distribution channel.
std::string getScheme() {
  constexpr std::pair<const char*, const char*> kChannels[] = {{".android", "android.gplay"},
                                                               {".amazon", "android.amazon"},
                                                               {".samsung", "android.samsung"},
                                                               {".huawei", "android.huawei"}};
  const std::string identifier = engine::Application::Current().Identifier();
  for (const auto& [ending, channel] : kChannels) {
    // The ending decides: an identifier that ends in ".amazon" gives "android.amazon", and one
    // with none of these endings gives plain "android".
    if (identifier.ends_with(ending)) return channel;
  }
  return "android";
}

// Answers whether the file has a section for the channel.
bool parseGame(const std::string& path, const std::string& scheme, GameInfo& info) {
  // The id is the name of the folder that holds the file: ".../xsell_games/a/game.cfg" gives "a".
  // The assignment also empties both links, so a section without them leaves them empty.
  info = {.gameId = std::filesystem::path(path).parent_path().filename().string()};
  bool found = false;
  for (const std::string& line : SplitLines(CatalogueFiles::readAllText(path))) {
    if (!found) {
      // The whole line must match, so "[android]" does not accept "[android.gplay]". Everything
      // before the section is skipped.
      found = line == "[" + scheme + "]";
    } else if (line.starts_with('[')) {
      // The next header ends the section, so a second one for the same channel is not read.
      break;
    } else if (line.starts_with(URL_STORE)) {
      info.url = Without(line, URL_STORE);
    } else if (line.starts_with(URL_RATE)) {
      info.rateUrl = Without(line, URL_RATE);
    }
  }
  return found;
}

struct Catalogue {
  bool parseGameId() {
    const std::string path = CatalogueFiles::FullPath(kGameIdFile);
    // Line breaks are removed because the id is compared with folder names; a final newline would
    // make it match none.
    if (files.fileExists(path)) currentGameId = Without(Without(CatalogueFiles::readAllText(path), "\r"), "\n");
    return !currentGameId.empty();
  }

  std::vector<std::string> parsePriorityFile(const std::string& gameId) {
    const std::string path = GameFile(gameId, "priority.cfg");
    // A game without priorities is normal, so the manifest is asked first to keep the read from
    // logging an error.
    if (!files.fileExists(path)) return {};
    std::vector<std::string> ids = SplitLines(CatalogueFiles::readAllText(path));
    std::erase_if(ids, [&](const std::string& id) { return id.empty() || id == gameId; });
    return ids;
  }

  // Answers whether there is anything to show.
  bool parseGames() {
    if (!parseGameId()) {
      engine::log::Warning("Xsell GameId file not found, disabling xsell");
      return false;
    }
    const std::string gamesDir = CatalogueFiles::FullPath(GAMES_DIR);
    if (!files.directoryExists(gamesDir)) {
      engine::log::Warning("Xsell games dir not found, disabling xsell");
      return false;
    }
    const std::string scheme = getScheme();
    for (const std::string& folder : files.getDirectories(gamesDir)) {
      const std::string path = folder + "/game.cfg";
      GameInfo info;
      // The order matters: parseGame fills info, and Find then needs its id. Of two folders with
      // the same id the first stays.
      if (files.fileExists(path) && parseGame(path, scheme, info) && !Find(info.gameId)) games.push_back(info);
    }
    if (games.empty()) {
      engine::log::Warning("No valid games found in {} for scheme {}, disabling xsell", gamesDir, scheme);
      return false;
    }
    const std::vector<std::string> first = parsePriorityFile(currentGameId);
    // Each game is ranked by its position in the priority list, and unlisted games share the end
    // position. With the priorities c, a the games a, b, c, d become c, a, b, d; the stable sort
    // keeps b before d, as in the manifest.
    std::ranges::stable_sort(games, {}, [&](const GameInfo& game) { return std::ranges::find(first, game.gameId); });
    return true;
  }

  // The pointer leads into games and holds only while that list is unchanged.
  const GameInfo* Find(std::string_view gameId) const {
    const auto found = std::ranges::find(games, gameId, &GameInfo::gameId);
    return found == games.end() ? nullptr : &*found;
  }

  CatalogueFiles files;
  std::vector<GameInfo> games;
  std::string currentGameId;
  // True before parsing as well, because TryInit parses only while it is set.
  bool xsell_available = true;
};

const Catalogue& TryInit() {
  auto& catalogue = engine::Service<Catalogue>();
  // An empty list that still counts as available has not been parsed. parseGames either fills the
  // list or answers false, so this runs once.
  if (catalogue.xsell_available && catalogue.games.empty()) catalogue.xsell_available = catalogue.parseGames();
  return catalogue;
}

engine::TexturePtr LoadPicture(std::string_view gameId, std::string_view file) {
  const std::string path = GameFile(gameId, file);
  // A file that cannot be read arrives as a single zero byte, so Decode is called in that case
  // too.
  engine::TexturePtr texture = engine::Texture::Decode(path, CatalogueFiles::readAllBytes(path));
  if (!texture) engine::log::Warning("The catalogue's file {} is no picture", path);
  return texture;
}

}  // namespace

bool Xsell::IsAvailable() { return TryInit().xsell_available; }

std::string Xsell::GetGameId() { return TryInit().currentGameId; }

bool Xsell::getGame(std::string_view gameId, GameInfo& info) {
  const GameInfo* found = TryInit().Find(gameId);
  // The lookup is finished before info is overwritten, so gameId may point into info itself.
  info = found ? *found : GameInfo{};
  return found != nullptr;
}

const std::vector<GameInfo>& Xsell::getGames() { return TryInit().games; }

Xsell::Picture Xsell::LoadGameIcon(std::string_view gameId) { return {LoadPicture(gameId, LOGO_FILENAME)}; }

Xsell::Picture Xsell::LoadGameThumbnail(std::string_view gameId) {
  // Cuts off the unused lower part: of a 512 by 512 file the top 512 * 0.578125 = 296 rows are
  // shown.
  return {LoadPicture(gameId, THUMBNAIL_FILENAME), {0, 0, 1, THUMBNAIL_HEIGHT_FACTOR}};
}

engine::TexturePtr Xsell::loadTexture(std::string_view name) {
  const auto load = [&](std::string_view language) {
    return engine::Resources::LoadTexture(fmt::format("xsell_system/textures/{}/{}", language, name));
  };
  const engine::TexturePtr texture = load(engine::Localization::Language());
  // English is loaded only when the first try finds nothing. If it is missing too, the result is
  // null and the button keeps its sprite.
  return texture ? texture : load("en");
}

void Xsell::RateApp(const std::string& url) { engine::Application::Current().OpenLink(url); }

}  // namespace xsell
