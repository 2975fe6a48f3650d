// Typed access to the current player's save.
#pragma once

#include <string>
#include <string_view>

#include "save/game_state.h"

namespace save {

class PlayerPrefsX {
 public:
  // The installed store: at first an unfilled one for the current profile's file.
  static GameState& gameState();
  // Fills the installed store, unless it holds entries: from its file, or else from the default save.
  static void Init();
  static void Init(GameState state);

  // Setters need a filled store. A number that does not parse reads as the default, with a warning; a bool is false
  // only for "0".
  static void SetBool(std::string_view name, bool value);
  static bool GetBool(std::string_view name, bool defaultValue = false);
  static void SetInt(std::string_view name, int value);
  static int GetInt(std::string_view name, int defaultValue = 0);
  static void SetFloat(std::string_view name, float value, bool notImportantForSave = false);
  static float GetFloat(std::string_view name, float defaultValue = 0);
  static void SetString(std::string_view name, std::string_view value);
  static std::string GetString(std::string_view name, std::string_view defaultValue = "");

  static bool HasKey(std::string_view name);
  // Of the two ways to remove an entry, only _RemoveKey counts as a change.
  static void DeleteKey(std::string_view name);
  static void _RemoveKey(std::string_view key);

  // Adds the entries of a save in the content pack, named like "saves/default". Throws when there is none.
  static void LoadFromTextAsset(std::string_view asset);

  // The switch belongs to the installed store; one installed later starts with saving allowed.
  static void SetAllowSaving(bool state);
  static void Save();
  // Save for callers that must go on: a write that fails is logged and answered with false, and the next one tries
  // again.
  static bool TrySave();
  // Writes "debugSaves/<next number>_<sceneName>.xml", even while saving is off.
  static void DebugSave(std::string_view sceneName);

  // These two ask the settings for the current profile, whatever store is installed.
  static bool SaveExists();
  static bool DeleteSave();
};

}  // namespace save
