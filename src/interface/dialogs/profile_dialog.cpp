// The window in which players are added, chosen and deleted.
#include "interface/dialogs/profile_dialog.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "bridge/listeners.h"
#include "engine/binder.h"
#include "engine/input.h"
#include "engine/required.h"
#include "engine/text/unicode.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "interface/dialogs/dialog_window.h"
#include "save/global_settings.h"

namespace interface {
namespace {

using save::GameState;
using save::GlobalSettings;

// Nothing when the slot has no readable file.
std::optional<std::string> PlayerName(int index) {
  GameState profile(GlobalSettings::GetProfileFilename(index));
  // A missing file and one that fails to load are treated alike: the slot counts as empty.
  if (!profile.FileExists() || !profile.TryLoad()) return std::nullopt;
  const std::string name = profile.GetValue(GameState::PROFILE_NAME_KEY);
  // A blank name still means a valid profile, shown under the default name. Any other name is
  // returned as stored, with its outer spaces.
  return engine::Trimmed(name).empty() ? std::string(GameState::DEFAULT_PLAYER_NAME) : name;
}

}  // namespace

void ProfileDialog::Bind(Binder& bind) {
  bind.Field("inputField", inputField);
  bind.Field("players", players);
  bind.Field("confirmation", confirmation_);
  bind.Field("AddPlayerButton", AddPlayerButton);
  bind.Field("DeletePlayerButton", DeletePlayerButton);
  bind.Field("unselectedPlayerColor", unselectedPlayerColor);
  bind.Field("selectedPlayerColor", selectedPlayerColor);
  bind.Handler("OnSelectPlayer", this, &ProfileDialog::OnSelectPlayer);
  bind.Handler("OnAddPlayer", this, &ProfileDialog::OnAddPlayer);
  bind.Handler("OnDeletePlayer", this, &ProfileDialog::OnDeletePlayer);
  bind.Handler("ValidatePlayerName", this, &ProfileDialog::ValidatePlayerName);
}

void ProfileDialog::Update() {
  if (engine::Input::KeyUp(engine::Key::Return)) AddPlayerButton->Click();
}

void ProfileDialog::Build() {
  const int slots = static_cast<int>(players.size());
  const int stored = GlobalSettings::GetCurrentPlayerIndex();
  // An index beyond the labels falls back to the first slot: with 3 slots, a stored 5 becomes 1.
  const int current = stored <= slots ? stored : 1;

  validProfiles.clear();
  // Has to precede the loop, because CreateDefaultProfileFile takes the name from this field. A
  // profile created below thus gets an empty name, which PlayerName reads as the default one.
  inputField->SetText("");
  for (int index = 1; index <= slots; ++index) {
    std::optional<std::string> name = PlayerName(index);
    // The current slot must hold a profile, so one is created if needed. Other empty slots stay
    // empty.
    if (!name && index == current) {
      CreateDefaultProfileFile(index);
      name = GameState::DEFAULT_PLAYER_NAME;
    }
    players[index - 1]->SetText(name.value_or(std::string(EMPTY_PLAYER_SLOT)));
    // Keeps validProfiles in step with the labels: entry 0 belongs to slot 1.
    validProfiles.push_back(name.has_value());
  }
  // Relies on the labels and validProfiles that the loop has just filled.
  ValidatePlayerName();
  ActivatePlayer(current);
  // The last remaining profile cannot be deleted through the button.
  DeletePlayerButton->SetInteractable(std::ranges::count(validProfiles, true) > 1);
}

void ProfileDialog::ValidatePlayerName() {
  const std::string_view name = engine::Trimmed(inputField->text());
  // Compares with what the labels show, so the text for an empty slot and a default name on
  // display are refused as well. Both sides are trimmed, so a name that differs only in outer
  // spaces counts as taken.
  const bool taken =
      std::ranges::any_of(players, [&](const auto& label) { return engine::Trimmed(label->text()) == name; });
  // Needs a free slot, a name that is not blank, and one not yet in use.
  AddPlayerButton->SetInteractable(FirstSlot(false) != 0 && !name.empty() && !taken);
}

void ProfileDialog::OnSelectPlayer(int index) {
  // A click on the current player or on an empty slot changes nothing.
  if (index != GlobalSettings::GetCurrentPlayerIndex() && IsValid(index)) ActivatePlayer(index);
}

void ProfileDialog::OnAddPlayer() {
  const int index = FirstSlot(false);
  if (index == 0) return;
  // Must run before Build, which clears the input field that holds the new name.
  CreateDefaultProfileFile(index);
  // Build reads this index to decide which slot to mark as selected.
  GlobalSettings::SetCurrentPlayerIndex(index);
  NotifyChanges();
  Build();
}

void ProfileDialog::OnDeletePlayer() {
  // Placed beside this window under the same parent, not inside it. Nothing is deleted until onYes
  // is raised.
  auto& question = Required<YesNoDialog>(confirmation_.Instantiate(object().parent()));
  question.text->SetKey("player_delete_confirm");
  question.onYes.Connect(*this, [this] { DeletePlayerConfirmed(); });
}

void ProfileDialog::DeletePlayerConfirmed() {
  const int index = GlobalSettings::GetCurrentPlayerIndex();
  // A file that is already gone is no error here. Any other failure throws, and the current player
  // then stays as it was.
  std::filesystem::remove(GameState::GetPath(GlobalSettings::GetProfileFilename(index)));
  // Clears the slot before the search below, which could otherwise pick the deleted player again.
  validProfiles.at(index - 1) = false;
  // Moves to the first remaining player: if slot 2 of {true, true, false} goes, the search gives
  // 1. If none remains it gives 0, which is raised to 1, and Build then creates a default profile
  // there.
  GlobalSettings::SetCurrentPlayerIndex(std::max(FirstSlot(true), 1));
  NotifyChanges();
  Build();
}

void ProfileDialog::ActivatePlayer(int index) {
  for (int slot = 1; slot <= std::ssize(players); ++slot) {
    players[slot - 1]->color = slot == index ? selectedPlayerColor : unselectedPlayerColor;
  }
  GlobalSettings::SetCurrentPlayerIndex(index);
  // Build comes through here too, so listeners are also notified when the dialog opens and
  // whenever its list is rebuilt.
  NotifyChanges();
}

// An unreadable file in the slot is not lost: the store keeps it aside when it saves.
void ProfileDialog::CreateDefaultProfileFile(int index) {
  GameState profile(GlobalSettings::GetProfileFilename(index));
  profile.CreateEmpty();
  // Stored untrimmed; trimming happens only when names are compared or checked for being blank.
  profile.SetValue(GameState::PROFILE_NAME_KEY, inputField->text());
  profile.Save();
}

void ProfileDialog::NotifyChanges() { bridge::Broadcast(&bridge::IGameListener::OnCurrentPlayerChanged); }

bool ProfileDialog::IsValid(int index) const {
  return index >= 1 && index <= std::ssize(validProfiles) && validProfiles[index - 1];
}

int ProfileDialog::FirstSlot(bool valid) const {
  const auto slot = std::ranges::find(validProfiles, valid);
  // Turns the position found into a slot number: for {true, false, true}, looking for false gives
  // 2.
  return slot == validProfiles.end() ? 0 : static_cast<int>(slot - validProfiles.begin()) + 1;
}

}  // namespace interface
