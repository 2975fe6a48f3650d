// The main menu's buttons and its greeting.
#include "menus/main_menu.h"

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/required.h"
#include "engine/ui/label.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/dialogs/settings_dialog.h"
#include "menus/difficulty_dialog.h"
#include "menus/saves.h"
#include "save/global_settings.h"
#include "save/player_prefs_x.h"

namespace menus {

using engine::Localization;

// Reads the current profile to choose between continuing, confirming a restart and beginning a new
// game, and opens the menu's dialogs under one parent. Creation starts the fade and writes the
// greeting, and Start hands the bridge its player manager. Each frame then moves the fade and the
// bridge on and rewrites the greeting after a language change. Scene changes go through the fader,
// so the load follows some frames after the click.
std::string PlayerManager::getCurrentPlayerName() { return save::GlobalSettings::GetCurrentPlayerName(); }

void MainMenu::Bind(Binder& bind) {
  fader_.Bind(bind);
  bind.Field("settingsDialog", settingsDialog);
  bind.Field("changePlayerDialog", changePlayerDialog);
  bind.Field("difficultyModeDialog", difficultyModeDialog);
  bind.Field("quitConfirmationDialog", quitConfirmationDialog);
  bind.Field("restartGameConfirmationDialog", restartGameConfirmationDialog);
  bind.Field("dialogParent", dialogParent);
  bind.Field("welcomeLabel", welcomeLabel);
  bind.Handler("OnPlayNow", this, &MainMenu::OnPlayNow);
  bind.Handler("OnContinueGame", this, &MainMenu::OnContinueGame);
  bind.Handler("OnNewGame", this, &MainMenu::OnNewGame);
  bind.Handler("OnSettings", this, &MainMenu::OnSettings);
  bind.Handler("OnExtras", this, &MainMenu::OnExtras);
  bind.Handler("OnChangePlayer", this, &MainMenu::OnChangePlayer);
  bind.Handler("OnCheatMenu", this, &MainMenu::OnCheatMenu);
  bind.Handler("OnExitGame", this, &MainMenu::OnExitGame);
}

void MainMenu::OnCreate() {
  engine::Clock::SetTimeScale(1);
  fader_.FadeIn();
  UpdatePlayerName();
}

void MainMenu::Start() { bridge::Global::SetPlayerManager(std::make_unique<PlayerManager>()); }

void MainMenu::Update() {
  fader_.Step();
  bridge::Global::Update();
  // UpdatePlayerName stores the language it used, so the greeting is rebuilt once for a change and
  // not in each frame.
  if (currentLocale != Localization::Language()) UpdatePlayerName();
}

void MainMenu::OnPlayNow() {
  const save::GameState profile = ReadCurrentProfile();
  // This key is tested first, so a profile that holds both keys continues its game. A missing or
  // damaged file yields neither key and leads to a new game.
  if (profile.HasKey(DIFFICULTY_FLAG)) {
    engine::log::Info("MainMenu: Continuing game");
    OnContinueGame();
  } else if (profile.HasKey(kGameFinished)) {
    // The difficulty dialog opens only after a yes; any other answer leaves the player in the
    // menu.
    Required<interface::YesNoDialog>(Open(restartGameConfirmationDialog)).onYes.Connect(*this, [this] { OnNewGame(); });
  } else {
    engine::log::Info("MainMenu: No valid save file found, starting new game");
    OnNewGame();
  }
}

void MainMenu::OnContinueGame() {
  // The profile is read again because the continue button calls this directly, without passing
  // through OnPlayNow. The save has to be in place before the game scene loads.
  save::PlayerPrefsX::Init(ReadCurrentProfile());
  // Saving may still be off from InstallShippedSave, and the player's own game needs it on.
  save::PlayerPrefsX::SetAllowSaving(true);
  SwitchToScene("Game");
}

void MainMenu::OnNewGame() { Required<DifficultyDialog>(Open(difficultyModeDialog)).mainMenu = this; }

void MainMenu::OnSettings() { Required<interface::SettingsDialog>(Open(settingsDialog)).EnableCreditsButton(); }

void MainMenu::UpdatePlayerName() {
  currentLocale = Localization::Language();
  const std::string name = save::GlobalSettings::GetCurrentPlayerName();
  // Without a translation the greeting is the bare name.
  std::string greeting = Localization::Translate(WELCOME_KEY).value_or(name);
  // The search resumes behind the inserted name, so a name that itself contains the placeholder is
  // not replaced endlessly. In "Hi %PLAYER%!" with the name Ann, the match is at 3 and the search
  // goes on from 6.
  for (std::size_t at = 0; (at = greeting.find(WELCOME_PLACEHOLDER, at)) != std::string::npos; at += name.size()) {
    greeting.replace(at, WELCOME_PLACEHOLDER.size(), name);
  }
  welcomeLabel->SetText(std::move(greeting));
}

}  // namespace menus
