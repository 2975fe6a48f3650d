// The main menu: it greets the player, and decides whether "play" goes on with a game or begins one.
#pragma once

#include <string>
#include <string_view>

#include "bridge/game_listener.h"
#include "bridge/global.h"
#include "engine/scenes.h"
#include "menus/scene_fader.h"

namespace menus {

// Declares the main menu and the small adapter that gives the bridge the current player's name.
// The button handlers open a dialog from a template, ask the fader for another scene, or first
// consult the profile. The greeting depends on both player and language, so a change of either
// rebuilds it.
class PlayerManager final : public bridge::IPlayerManager {
 public:
  std::string getCurrentPlayerName() override;
};

class MainMenu final : public bridge::BaseGameListener {
 public:
  static constexpr std::string_view WELCOME_KEY = "MainMenuWelcome";
  // A translation may hold this more than once, or not at all; each occurrence is replaced by the
  // name.
  static constexpr std::string_view WELCOME_PLACEHOLDER = "%PLAYER%";

  void Bind(Binder& bind) override;

  void OnPlayNow();
  void OnContinueGame();
  void OnNewGame();
  void OnSettings();
  void OnExtras() { SwitchToScene("ExtrasMenu"); }
  void OnChangePlayer() { Open(changePlayerDialog); }
  void OnCheatMenu() { SwitchToScene("CheatMenu"); }
  void OnExitGame() { Open(quitConfirmationDialog); }

  // This only files the request. The load happens in the fader's Step, which Update calls, so the
  // menu has to keep updating until then.
  void SwitchToScene(std::string name) { fader_.SwitchToScene(std::move(name)); }
  void UpdatePlayerName();
  void OnCurrentPlayerChanged() override { UpdatePlayerName(); }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  // Returns the new object so that the caller can look up the dialog's component on it and set it
  // up.
  Object& Open(const engine::Template& dialog) const { return dialog.Instantiate(dialogParent.get()); }

  SceneFader fader_;
  engine::Template settingsDialog;
  engine::Template changePlayerDialog;
  engine::Template difficultyModeDialog;
  engine::Template quitConfirmationDialog;
  engine::Template restartGameConfirmationDialog;
  Handle<Object> dialogParent;
  Handle<engine::Label> welcomeLabel;
  std::string currentLocale;  // that of the greeting
};

}  // namespace menus
