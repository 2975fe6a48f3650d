// A table of named text values, bound to one XML file in the user's data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace save {

// A store was written before it was filled, or its XML is not a save. File system failures are std::system_error.
class GameStateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameState {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view PROFILE_NAME_KEY = "p0_name";
  static constexpr std::string_view DEFAULT_PLAYER_NAME = "Player";

  // The name is relative to the data folder; "" makes a store that lives in memory only.
  explicit GameState(std::string filename);

  // A value that is not important for saving does not cause a write, but goes along with the next one.
  void SetValue(std::string_view name, std::string_view value, bool notImportantForSave = false);
  std::string GetValue(std::string_view name, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view name) const;
  // Of the two ways to remove an entry, only RemoveKey counts as a change.
  bool DeleteKey(std::string_view name);
  void RemoveKey(std::string_view key);

  // The entry as an int, a float or a bool ("True" or "False" in any case). An absent entry gives the fallback, and so
  // does, with a warning, one that does not parse.
  template <class T>
  T GetParsed(std::string_view name, T fallback) const;

  // Whether the store holds any entry.
  bool IsLoaded() const { return !data_.empty(); }
  void CreateEmpty();
  // Replaces the entries with the file's. False when it is missing or no XML; throws when it cannot be read or holds
  // anything but elements.
  bool Load();
  // Load for callers that must go on: a file that throws counts as unreadable, with a warning, and leaves no entries.
  bool TryLoad();
  // Adds the entries of an XML text.
  void LoadFromString(std::string_view data);
  // The text of the file.
  std::string ToXml() const;
  // Writes the file, if anything changed or when forced. The old file stays until the new one is whole, and a damaged
  // one is kept as "<name>.damaged". The folder must exist.
  void Save(std::string_view filenameOverride = "", bool force = false);

  std::filesystem::path GetPath() const { return GetPath(filename_); }
  static std::filesystem::path GetPath(std::string_view filenameOverride);
  std::filesystem::path Path() const { return GetPath(); }
  bool FileExists() const;

  const std::string& filename() const { return filename_; }
  const Entries& data() const { return data_; }
  bool loaded() const { return loaded_; }
  bool dataChanged() const { return data_changed_; }

  bool allowSaving = true;

 private:
  std::string filename_;
  Entries data_;
  bool loaded_ = false;
  bool data_changed_ = false;
  bool file_is_sound_ = false;  // This store read or wrote its file, so replacing it loses nothing unseen.
};

}  // namespace save
