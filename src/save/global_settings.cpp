// The settings that belong to the installation rather than to a player, kept in "global.xml".
#include "save/global_settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/service.h"
#include "save/string_extensions.h"

namespace save {
namespace {

// Keeps volumes, the fullscreen flag and the current profile's number as text in one GameState,
// which a service holds and the first access fills from its file. Setters change that table and
// Save writes it out. The player's name comes from the profile's own file instead, through a
// short-lived second store, and is cached under the file's name.
constexpr std::string_view FLOAT_FORMAT = "0.000";
constexpr float DEFAULT_MASTER_VOLUME = 0.8f;
constexpr float DEFAULT_MUSIC_VOLUME = 0.6f;
constexpr float DEFAULT_SFX_VOLUME = 1.f;
constexpr int DEFAULT_PLAYER_INDEX = 1;

struct Settings {
  std::optional<GameState> _state;
  std::string lastParsedProfile;
  std::string currentPlayerName;
};

// A name that matches neither of the first two gets the effects volume.
float DefaultVolume(std::string_view groupName) {
  if (groupName == GlobalSettings::MASTER_VOLUME) return DEFAULT_MASTER_VOLUME;
  if (groupName == GlobalSettings::MUSIC_VOLUME) return DEFAULT_MUSIC_VOLUME;
  return DEFAULT_SFX_VOLUME;
}

std::string ReadPlayerName(const std::string& filename) {
  GameState profile(filename);
  const std::string name = profile.TryLoad() ? profile.GetValue(GameState::PROFILE_NAME_KEY) : "";
  // A missing file, an unreadable one and an empty name all end in the default name.
  return name.empty() ? std::string(GameState::DEFAULT_PLAYER_NAME) : name;
}

}  // namespace

GameState& GlobalSettings::GetState() {
  std::optional<GameState>& state = engine::Service<Settings>()._state;
  if (!state) {
    state.emplace("global.xml");
    // SetValue throws on a store that was never filled, so a failed load has to be followed by
    // CreateEmpty.
    if (!state->TryLoad()) state->CreateEmpty();
  }
  return *state;
}

void GlobalSettings::Save() {
  engine::log::Info("Saving global settings");
  GetState().Save();
}

void GlobalSettings::SetAudioVolume(std::string_view groupName, float value) {
  GetState().SetValue(groupName, StringExtensions::ToStr(std::clamp(value, 0.f, 1.f), FLOAT_FORMAT));
}

float GlobalSettings::GetAudioVolume(std::string_view groupName) {
  return GetState().GetParsed(groupName, DefaultVolume(groupName));
}

void GlobalSettings::SetFullscreen(bool value) { GetState().SetValue(FULLSCREEN, StringExtensions::ToStr(value)); }

bool GlobalSettings::GetFullscreen() { return GetState().GetParsed(FULLSCREEN, engine::Screen::IsFullscreen()); }

int GlobalSettings::GetCurrentPlayerIndex() {
  // A stored 0 or negative number reads as profile 1.
  return std::max(GetState().GetParsed(PLAYER_INDEX_KEY, DEFAULT_PLAYER_INDEX), 1);
}

void GlobalSettings::SetCurrentPlayerIndex(int index) {
  GetState().SetValue(PLAYER_INDEX_KEY, StringExtensions::ToStr(std::max(index, 1)));
  Save();
  // Called only to refresh the cached name for the new profile.
  GetCurrentPlayerName();
}

std::string GlobalSettings::GetCurrentPlayerName() {
  const std::string filename = GetProfileFilename(GetCurrentPlayerIndex());
  Settings& settings = engine::Service<Settings>();
  if (filename != settings.lastParsedProfile) {
    settings.lastParsedProfile = filename;
    settings.currentPlayerName = ReadPlayerName(filename);
  }
  return settings.currentPlayerName;
}

std::string GlobalSettings::GetProfileFilename(int playerIndex) {
  return fmt::format("player{}.xml", std::max(playerIndex, 1));
}

// A fourth-power curve: 1 gives 0 dB, 0.5 gives 0.0625 * -80 = -5 dB, and 0 gives -80 dB.
float GlobalSettings::ToDecibels(float value) {
  const float x = 1 - std::clamp(value, 0.f, 1.f);
  return x * (x * (x * (x * MIN_DB)));
}

// The inverse of ToDecibels: -5 / -80 = 0.0625, whose fourth root 0.5 gives 1 - 0.5 = 0.5. The
// clamp keeps the ratio between 0 and 1, so no root is taken of a negative number.
float GlobalSettings::FromDecibels(float db) { return 1 - std::sqrt(std::sqrt(std::clamp(db, MIN_DB, 0.f) / MIN_DB)); }

}  // namespace save
