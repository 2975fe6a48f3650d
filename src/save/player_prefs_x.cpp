// Typed access to the current player's save.
#include "save/player_prefs_x.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/service.h"
#include "save/global_settings.h"
#include "save/string_extensions.h"

namespace save {
namespace {

namespace fs = std::filesystem;

// Reads and writes typed values in the one GameState that a service holds. The first access
// creates it for the profile current at that moment, but unfilled, so Init or LoadFromTextAsset
// must run before a setter. A later change of profile does not swap the store; another has to be
// installed with Init. Debug saves go through a copy, and the questions about the save file build
// a fresh store for its path.
constexpr std::string_view FLOAT_FORMAT = "0.000000";
constexpr std::string_view kDefaultSave = "saves/default.xml";
constexpr std::string_view kDebugFolder = "debugSaves";

struct Prefs {
  std::optional<GameState> gameState;
};

GameState CurrentProfile() {
  return GameState(GlobalSettings::GetProfileFilename(GlobalSettings::GetCurrentPlayerIndex()));
}

// The number that a debug save's name starts with, or 0 for any other file.
int DebugSaveNumber(const fs::path& file) {
  if (file.extension() != ".xml") return 0;
  const std::string name = file.filename().string();
  try {
    // Cuts at the first "_" or ".xml", whichever comes sooner: "007_harbour.xml" gives 7 and
    // "12.xml" gives 12.
    const int number = StringExtensions::ToInt(name.substr(0, std::min(name.find('_'), name.find(".xml"))));
    // The largest int is turned down because NextDebugSaveNumber adds one, which would overflow.
    return number < std::numeric_limits<int>::max() ? number : 0;
  } catch (const ConversionError&) {
    return 0;
  }
}

int NextDebugSaveNumber(const fs::path& folder) {
  int highest = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) highest = std::max(highest, DebugSaveNumber(entry.path()));
  }
  // Gaps are not filled: after 1 and 5 comes 6. An empty folder gives 1.
  return highest + 1;
}

}  // namespace

GameState& PlayerPrefsX::gameState() {
  std::optional<GameState>& state = engine::Service<Prefs>().gameState;
  if (!state) state = CurrentProfile();
  return *state;
}

void PlayerPrefsX::Init() {
  GameState& state = gameState();
  // IsLoaded asks for entries, so an installed store that already holds some is kept and its file
  // is not read over them.
  if (state.IsLoaded() || state.TryLoad()) return;
  engine::log::Info("Failed loading savegame file from '{}'! Loading default save", state.GetPath().string());
  LoadFromTextAsset(kDefaultSave);
}

// Replaces the store as a whole; changes not yet saved in the old one are lost.
void PlayerPrefsX::Init(GameState state) { engine::Service<Prefs>().gameState = std::move(state); }

// GetParsed accepts only "True" and "False" for a bool, so GetBool compares the stored text
// itself.
void PlayerPrefsX::SetBool(std::string_view name, bool value) { gameState().SetValue(name, value ? "1" : "0"); }

bool PlayerPrefsX::GetBool(std::string_view name, bool defaultValue) {
  return gameState().GetValue(name, defaultValue ? "1" : "0") != "0";
}

void PlayerPrefsX::SetInt(std::string_view name, int value) {
  gameState().SetValue(name, StringExtensions::ToStr(value));
}

int PlayerPrefsX::GetInt(std::string_view name, int defaultValue) { return gameState().GetParsed(name, defaultValue); }

void PlayerPrefsX::SetFloat(std::string_view name, float value, bool notImportantForSave) {
  gameState().SetValue(name, StringExtensions::ToStr(value, FLOAT_FORMAT), notImportantForSave);
}

float PlayerPrefsX::GetFloat(std::string_view name, float defaultValue) {
  // The default comes back as it would after a save and a load.
  const float rounded = StringExtensions::ToFloat(StringExtensions::ToStr(defaultValue, FLOAT_FORMAT));
  // A default of 0.1234567 thus reads as 0.123457, whether or not it was ever stored.
  return gameState().GetParsed(name, rounded);
}

void PlayerPrefsX::SetString(std::string_view name, std::string_view value) { gameState().SetValue(name, value); }

std::string PlayerPrefsX::GetString(std::string_view name, std::string_view defaultValue) {
  return gameState().GetValue(name, defaultValue);
}

bool PlayerPrefsX::HasKey(std::string_view name) { return gameState().HasKey(name); }
void PlayerPrefsX::DeleteKey(std::string_view name) { gameState().DeleteKey(name); }
void PlayerPrefsX::_RemoveKey(std::string_view key) { gameState().RemoveKey(key); }

void PlayerPrefsX::LoadFromTextAsset(std::string_view asset) {
  const std::optional<std::string> text = engine::Resources::LoadText(asset);
  if (!text) throw GameStateError(fmt::format("The save '{}' is missing from the content", asset));
  // This marks the store as changed, so the next Save writes the default entries into the
  // profile's file.
  gameState().LoadFromString(*text);
}

void PlayerPrefsX::SetAllowSaving(bool state) { gameState().allowSaving = state; }
void PlayerPrefsX::Save() { gameState().Save(); }

bool PlayerPrefsX::TrySave() {
  try {
    Save();
    return true;
  } catch (const std::system_error& error) {
    engine::log::Error("The game could not be saved: {}", error.what());
    return false;
  }
}

void PlayerPrefsX::DebugSave(std::string_view sceneName) {
  const fs::path folder = GameState::GetPath(kDebugFolder);
  // The numbering below walks the folder, and the iterator throws when there is none.
  fs::create_directories(folder);
  const std::string filename =
      fmt::format("{}_{}.xml", StringExtensions::ToStr(NextDebugSaveNumber(folder), "000"), sceneName);
  // A copy is written, so that a failed write cannot leave saving switched on during a replay.
  GameState snapshot = gameState();
  snapshot.allowSaving = true;
  // Forced, because the store may have no unsaved changes. Only the copy is touched, so the
  // installed store keeps its flags and its own file.
  snapshot.Save(fmt::format("{}/{}", kDebugFolder, filename), /*force=*/true);
  engine::log::Error("DEBUG SAVE: {}", filename);
}

bool PlayerPrefsX::SaveExists() { return CurrentProfile().FileExists(); }

// The installed store keeps its entries, so a later Save with changes creates the file again.
bool PlayerPrefsX::DeleteSave() { return SaveExists() && fs::remove(CurrentProfile().GetPath()); }

}  // namespace save
