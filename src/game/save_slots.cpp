// Loading and saving a slot, and the settings that go with a profile.
#include "game/save_slots.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/game_controller.h"
#include "save/player_prefs_x.h"

namespace game {
namespace {

using save::PlayerPrefsX;

constexpr float kDefaultTrackVolume = 0.3f;

// Keys count slots from 0, so slot 2 has the key p2_name, while LoadGame's fallback name for it is
// Player 3.
std::string NameKey(int slot) { return fmt::format("p{}_name", slot); }
bool IsSlot(int slot) { return slot >= 0 && slot < NUMPLAYERS; }

}  // namespace

void SaveSlots::LoadAtStart() {
  for (int slot = 0; slot < NUMPLAYERS; ++slot) {
    Pvalid[slot] = PlayerPrefsX::HasKey(NameKey(slot));
    if (Pvalid[slot]) PNames[slot] = PlayerPrefsX::GetString(NameKey(slot));
  }
  // The range test comes first, as actplr may be -1 and must not index Pvalid then.
  if (!IsSlot(actplr) || !Pvalid[actplr]) {
    actplr = FirstSlot(true);
    firstplayer = actplr < 0;
  }
  // Slot 0 is where the menus put the game, so it has the last word.
  if (actplr > 0) LoadGame(actplr);
  LoadGame(0);
}

bool SaveSlots::LoadGame(int plr) {
  Progress& progress = gc_.progress;
  // Dropped before the slot is even checked, so SaveLastRest cannot write a copy of the previous
  // game into the slot loaded now.
  last_rest_.reset();
  _gameLoaded = progress.valid = PlayerPrefsX::GetBool(fmt::format("p{}_valid", plr));
  if (!_gameLoaded) return false;

  PNames[plr] = PlayerPrefsX::GetString(NameKey(plr), fmt::format("Player {}", plr + 1));
  extrasMode = PlayerPrefsX::GetInt("extrasMode");
  const float level = progress.hintmeter;
  progress.Load(plr);
  if (progress.hintmeter != level) gc_.notify._OnHintLevelChanged(progress.hintmeter);
  return true;
}

bool SaveSlots::SaveGame(int plr) {
  // A refusal leaves last_rest_ alone, so SaveLastRest can still store the copy taken before the
  // hidden-object scene began.
  if (!_gameLoaded || gc_.progress.curhos >= 0) return false;
  Write(gc_.progress, plr);
  return true;
}

void SaveSlots::RememberRest() {
  if (_gameLoaded && gc_.progress.valid && gc_.progress.curhos < 0) last_rest_ = gc_.progress;
}

void SaveSlots::SaveLastRest() {
  if (last_rest_) Write(*last_rest_, actplr);
}

void SaveSlots::Write(const Progress& progress, int plr) {
  // A number outside 0 to 4 lands in slot 0: -1 does, while 3 stays 3.
  const int slot = IsSlot(plr) ? plr : 0;
  PlayerPrefsX::SetString(NameKey(slot), PNames[slot]);
  progress.Save(slot);
  // Must come last: when SaveLastRest calls, progress refers to the content of last_rest_ itself,
  // and an earlier reset would destroy it before Save reads it.
  last_rest_.reset();
}

void SaveSlots::SaveToFile() {
  SaveGame(actplr);
  PlayerPrefsX::TrySave();
}

void SaveSlots::ResetGameData() {
  const float level = gc_.progress.hintmeter;
  gc_.progress.Reset();
  last_rest_.reset();
  _gameLoaded = true;  // or a game begun in an empty slot would never be saved
  if (gc_.progress.hintmeter != level) gc_.notify._OnHintLevelChanged(gc_.progress.hintmeter);
}

int SaveSlots::FirstSlot(bool taken) const {
  const auto* slot = std::ranges::find(Pvalid, taken);
  // With only slots 0 and 2 taken, asking for a taken slot gives 0 and for a free one 1.
  return slot == Pvalid.end() ? -1 : static_cast<int>(slot - Pvalid.begin());
}

void SaveSlots::Delete(int plr) {
  last_rest_.reset();
  PNames[plr].clear();
  Pvalid[plr] = false;
  // Pvalid is cleared first, or this search could return the slot being deleted. With no slot
  // left, actplr becomes -1.
  if (actplr == plr) actplr = FirstSlot(true);
  PlayerPrefsX::DeleteKey(NameKey(plr));
  PlayerPrefsX::DeleteKey(fmt::format("p{}_valid", plr));
}

// Under the interface layer the mixer holds the real volumes.
void SaveSlots::LoadSettings() {
  const auto volume = [](std::string_view key, float fallback) {
    return GameController::apiDisableOldGUI ? 1 : PlayerPrefsX::GetFloat(key, fallback);
  };
  gc_.screen.windowed = false;
  gc_.sounds.musvol = volume("mv", kDefaultTrackVolume);
  gc_.sounds.ambvol = volume("av", kDefaultTrackVolume);
  gc_.sounds.sfxvol = volume("sv", 1);
  // LoadAtStart turns -1, or a slot without a name, into the first taken slot, so the settings
  // must be read before it runs.
  actplr = PlayerPrefsX::GetInt("ap", -1);
}

void SaveSlots::SaveSettings() const {
  PlayerPrefsX::SetBool("windowed", gc_.screen.windowed);
  PlayerPrefsX::SetFloat("mv", gc_.sounds.musvol, true);
  PlayerPrefsX::SetFloat("av", gc_.sounds.ambvol, true);
  PlayerPrefsX::SetFloat("sv", gc_.sounds.sfxvol, true);
  PlayerPrefsX::SetInt("ap", actplr);
}

}  // namespace game
