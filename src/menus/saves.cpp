// Reading the current profile, and putting a shipped save in its place.
#include "menus/saves.h"

#include "bridge/global.h"
#include "engine/resources.h"
#include "save/player_prefs_x.h"

namespace menus {

// Reads the current player's save into a fresh state, or fills such a state from a shipped text
// and makes it the active save.
save::GameState ReadCurrentProfile() {
  save::GameState profile(bridge::Global::GetCurrentPlayerSaveFilename());
  profile.TryLoad();
  return profile;
}

void InstallShippedSave(std::string_view asset, Saving saving) {
  const auto text = engine::Resources::LoadText(asset);
  // Thrown before Init, so a missing asset leaves the active save as it was.
  if (!text) throw engine::ContentError("The save '" + std::string(asset) + "' is missing from the content pack");
  // The state bears the player's own file name although its content comes from the pack, so a
  // replay needs saving Off.
  save::GameState state(bridge::Global::GetCurrentPlayerSaveFilename());
  state.LoadFromString(*text);
  save::PlayerPrefsX::Init(std::move(state));
  save::PlayerPrefsX::SetAllowSaving(saving == Saving::Allowed);
}

}  // namespace menus
