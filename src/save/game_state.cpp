// A table of named text values, bound to one XML file in the user's data folder.
#include "save/game_state.h"

#include <algorithm>
#include <sstream>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "save/files.h"
#include "save/string_extensions.h"

namespace save {
namespace {

namespace fs = std::filesystem;

// False when the text is not well-formed.
bool ParseXml(std::string_view text, pugi::xml_document& document) {
  // Read as a fragment, because the parser would otherwise drop stray text around the root without a word.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
  // With the fragment option an empty text also parses without error, so success here does not yet
  // mean that there is a root.
  if (!document.load_buffer(text.data(), text.size(), kOptions)) return false;
  // Exactly one node may stand at the top beside comments and processing instructions. "<a/>junk"
  // gives two and an empty text none, so both are refused.
  const auto content_nodes = std::count_if(document.begin(), document.end(), [](const pugi::xml_node& node) {
    return node.type() != pugi::node_comment && node.type() != pugi::node_pi;
  });
  // The one node may still be bare text, which has no document element and is refused as well.
  return content_nodes == 1 && document.document_element();
}

// The element's own name is not checked, a missing attribute reads as "", and of two items with
// the same name the later one wins. A throw leaves the entries read so far in the table.
void ReadEntries(const pugi::xml_document& document, GameState::Entries& entries) {
  for (const pugi::xml_node& item : document.document_element()) {
    // ParseXml keeps comments as nodes, so a comment between the items is refused here just like
    // stray text.
    if (item.type() != pugi::node_element) throw GameStateError("A save may hold nothing but elements");
    entries.insert_or_assign(item.attribute("name").value(), item.attribute("value").value());
  }
}

// A path with no regular file has nothing to lose and counts as undamaged.
bool IsDamaged(const fs::path& path) {
  if (!fs::is_regular_file(path)) return false;
  try {
    pugi::xml_document document;
    if (!ParseXml(ReadFile(path), document)) return true;
    GameState::Entries entries;
    // Filled only to run the same checks as Load; the entries are thrown away.
    ReadEntries(document, entries);
    return false;
  } catch (const std::runtime_error&) {
    // std::system_error is a runtime_error too, so a file that cannot be read counts as damaged
    // along with one that ReadEntries refuses.
    return true;
  }
}

// The new name must not end in ".xml": such files are taken for saves.
void SetAside(const fs::path& damaged) {
  fs::path kept = damaged.string() + ".damaged";
  // Takes the first free name, "x.xml.damaged", then "x.xml.damaged2" and so on, because a rename
  // onto an existing file could replace one kept earlier.
  for (int n = 2; fs::exists(kept); ++n) kept = fmt::format("{}.damaged{}", damaged.string(), n);
  fs::rename(damaged, kept);
  engine::log::Warning("The damaged file '{}' is kept as '{}'", damaged.string(), kept.string());
}

}  // namespace

GameState::GameState(std::string filename) : filename_(std::move(filename)) {}

void GameState::SetValue(std::string_view name, std::string_view value, bool notImportantForSave) {
  if (!loaded_) {
    throw GameStateError(fmt::format("Trying to use Game state '{}' before it has been loaded from file.", filename_));
  }
  // One search serves both cases: lower_bound finds the entry itself or the place where it has to
  // be inserted.
  const auto entry = data_.lower_bound(name);
  if (entry == data_.end() || entry->first != name) {
    data_.emplace_hint(entry, name, value);
  } else if (entry->second != value) {
    entry->second = value;
  } else {
    // Setting the value already held is no change and must not cause a write.
    return;
  }
  // The flag is only raised here, so an unimportant value never cancels a write that is already
  // due.
  if (!notImportantForSave) data_changed_ = true;
}

// An entry that holds "" gives "", not the default. ToXml leaves such entries out, so after a save
// and a load the default comes back.
std::string GameState::GetValue(std::string_view name, std::string_view defaultValue) const {
  const auto entry = data_.find(name);
  return entry != data_.end() ? entry->second : std::string(defaultValue);
}

bool GameState::HasKey(std::string_view name) const { return data_.contains(name); }

bool GameState::DeleteKey(std::string_view name) { return data_.erase(std::string(name)) > 0; }

void GameState::RemoveKey(std::string_view key) {
  if (DeleteKey(key)) data_changed_ = true;
}

template <class T>
T GameState::GetParsed(std::string_view name, T fallback) const {
  const auto entry = data_.find(name);
  if (entry == data_.end()) return fallback;
  try {
    if constexpr (std::is_same_v<T, bool>) return StringExtensions::ToBool(entry->second);
    if constexpr (std::is_same_v<T, int>) return StringExtensions::ToInt(entry->second);
    if constexpr (std::is_same_v<T, float>) return StringExtensions::ToFloat(entry->second);
  } catch (const ConversionError& error) {
    engine::log::Warning("Using the default for '{}' in '{}': {}", name, filename_, error.what());
    return fallback;
  }
}

// The body of the template is in this file, so other files can link only to the types instantiated
// here.
template bool GameState::GetParsed(std::string_view, bool) const;
template int GameState::GetParsed(std::string_view, int) const;
template float GameState::GetParsed(std::string_view, float) const;

// Makes SetValue usable without marking a change. What is known of the file stays as it was, so
// Save still checks a damaged one before replacing it.
void GameState::CreateEmpty() {
  data_.clear();
  loaded_ = true;
}

bool GameState::Load() {
  if (filename_.empty()) {
    // A store without a file becomes usable even though the answer is false.
    CreateEmpty();
    data_changed_ = true;
    return false;
  }
  // Returns before anything is cleared, so a missing file leaves the present entries alone.
  if (!FileExists()) return false;
  const fs::path path = GetPath();
  engine::log::Info("Loading game state from: {}", path.string());
  data_.clear();
  // Cleared before reading, so that after a failure or a throw Save looks at the file again and
  // sets it aside if damaged.
  file_is_sound_ = false;
  pugi::xml_document document;
  if (!ParseXml(ReadFile(path), document)) {
    engine::log::Error("Failed loading XML file '{}', probably corrupt data.", path.string());
    return false;
  }
  ReadEntries(document, data_);
  loaded_ = true;
  data_changed_ = false;
  file_is_sound_ = true;
  return true;
}

bool GameState::TryLoad() {
  try {
    return Load();
  } catch (const std::runtime_error& error) {
    engine::log::Warning("The file '{}' is unreadable: {}", GetPath().string(), error.what());
    // Drops the entries that ReadEntries stored before it threw.
    data_.clear();
    return false;
  }
}

void GameState::LoadFromString(std::string_view data) {
  pugi::xml_document document;
  // Parsing comes first, so ill-formed text leaves the table untouched. Otherwise existing entries
  // stay unless the text names them again.
  if (!ParseXml(data, document)) throw GameStateError("The text of a save is not well-formed XML");
  ReadEntries(document, data_);
  loaded_ = true;
  data_changed_ = true;
}

std::string GameState::ToXml() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("the_ombrel_save_file");
  root.append_attribute("format") = "1.0";
  // The map is sorted by name, so equal tables give equal text.
  for (const auto& [name, value] : data_) {
    if (value.empty()) continue;
    pugi::xml_node item = root.append_child("Item");
    item.append_attribute("name") = name.c_str();
    item.append_attribute("value") = value.c_str();
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(text).str();
}

void GameState::Save(std::string_view filenameOverride, bool force) {
  const std::string_view target = filenameOverride.empty() ? filename_ : filenameOverride;
  // Forcing overrides only the check for changes; a store that is unfilled, nameless or barred
  // from saving still writes nothing.
  if (!allowSaving || !loaded_ || target.empty() || !(data_changed_ || force)) return;
  const bool own_file = target == filename_;
  const fs::path path = GetPath(target);
  engine::log::Info("Saving game state to: {}", path.string());

  // The new contents must be on disk before the old file is moved. If this throws, the old file is
  // still in place and the change flag still set, so a later Save tries again.
  PendingFile file(path, ToXml());
  if (!(own_file && file_is_sound_) && IsDamaged(path)) SetAside(path);
  file.Commit();
  // A copy under another name leaves the store's own file as out of date as before, so its flags
  // stay.
  if (own_file) {
    data_changed_ = false;
    file_is_sound_ = true;
  }
}

fs::path GameState::GetPath(std::string_view filenameOverride) {
  const fs::path folder = engine::Application::Current().platform().DataFolder();
  return filenameOverride.empty() ? folder : folder / filenameOverride;
}

bool GameState::FileExists() const {
  std::error_code ignored;
  // The overload with an error code makes a failed query count as a missing file instead of
  // throwing.
  return fs::is_regular_file(GetPath(), ignored);
}

}  // namespace save
