// Makes the new game's save: the shipped one, with the player's name and difficulty.
#include "menus/difficulty_dialog.h"

#include "engine/binder.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "menus/main_menu.h"
#include "menus/saves.h"
#include "save/player_prefs_x.h"

namespace menus {

using save::GameState;
using save::PlayerPrefsX;

// Turns the slider's position into a difficulty, describes it, and starts a new game with it.
// OnStartGame installs the shipped save, writes the player's choices over it and then leaves for
// the intro. The handle mainMenu is not bound from the scene, so it must be set before the game is
// started.
void DifficultyDialog::Bind(Binder& bind) {
  bind.Field("title", title);
  bind.Field("desc", desc);
  bind.Field("slider", slider);
  bind.Field("newGameSave", newGameSave);
  bind.Handler("OnModeChange", this, &DifficultyDialog::OnModeChange);
  bind.Handler("OnStartGame", this, &DifficultyDialog::OnStartGame);
  bind.Handler("OnCancel", this, &DifficultyDialog::OnCancel);
}

int DifficultyDialog::Mode() const { return static_cast<int>(slider->value()); }

void DifficultyDialog::OnModeChange() {
  const std::string name = Mode() == CASUAL_MODE ? "casual" : Mode() == NORMAL_MODE ? "normal" : "hard";
  title->SetKey("difficulty_" + name);
  desc->SetKey("difficulty_" + name + "_desc");
}

void DifficultyDialog::OnStartGame() {
  // Read before the shipped save is installed, and written back over that save's name below.
  const std::string name = ReadCurrentProfile().GetValue(GameState::PROFILE_NAME_KEY);
  const bool blank = name.find_first_not_of(" \t\r\n\v\f") == std::string::npos;

  InstallShippedSave(newGameSave, Saving::Allowed);
  PlayerPrefsX::SetString(DIFFICULTY_FLAG, "1");
  PlayerPrefsX::SetString(GameState::PROFILE_NAME_KEY, blank ? GameState::DEFAULT_PLAYER_NAME : name);
  // Casual writes nothing here, so the shipped save's own difficulty and tutorial values stand.
  if (const int mode = Mode(); mode == NORMAL_MODE || mode == HARD_MODE) {
    PlayerPrefsX::SetInt("p0_difflevel", mode);
    if (mode == HARD_MODE) PlayerPrefsX::SetBool("p0_showhosparticles", false);
    PlayerPrefsX::SetBool("p0_tutorialon", false);
    PlayerPrefsX::SetInt("p0_curtutmsg", -1);
  }
  mainMenu->SwitchToScene("Intro");
}

}  // namespace menus
