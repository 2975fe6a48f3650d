// The settings that belong to the installation rather than to a player, kept in "global.xml".
#pragma once

#include <string>
#include <string_view>

#include "save/game_state.h"

namespace save {

class GlobalSettings {
 public:
  // The volume keys are also the names of the mixer's parameters.
  static constexpr std::string_view MASTER_VOLUME = "master_volume";
  static constexpr std::string_view MUSIC_VOLUME = "music_volume";
  static constexpr std::string_view SFX_VOLUME = "sfx_volume";
  static constexpr std::string_view FULLSCREEN = "fullscreen";
  static constexpr std::string_view PLAYER_INDEX_KEY = "player_index";
  static constexpr float MIN_DB = -80.f;

  // Read on first use; empty when the file is missing or damaged.
  static GameState& GetState();
  static void Save();

  // Volumes are linear, 0 to 1. Of the setters, only SetCurrentPlayerIndex writes the file by itself.
  static void SetAudioVolume(std::string_view groupName, float value);
  static float GetAudioVolume(std::string_view groupName);
  static void SetFullscreen(bool value);
  static bool GetFullscreen();

  // Profiles count from 1.
  static int GetCurrentPlayerIndex();
  static void SetCurrentPlayerIndex(int index);
  // Read from the profile's file, and read again only after another profile has been current.
  static std::string GetCurrentPlayerName();
  static std::string GetProfileFilename(int playerIndex);

  static float ToDecibels(float value);
  static float FromDecibels(float db);
};

}  // namespace save
