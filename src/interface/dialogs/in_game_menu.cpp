// The menu that is opened during play.
#include "interface/dialogs/in_game_menu.h"

#include "engine/binder.h"
#include "engine/find.h"
#include "game/game_controller.h"
#include "interface/dialogs/dialog_window.h"

namespace interface {

// Opens the menu from a template and leads from it to the settings or back to the main menu. The
// button creates the menu under its parent object. The menu closes itself through ownDialog before
// the settings take its place, while leaving for the main menu saves and removes the game
// controller first.
void InGameMenuButton::Bind(Binder& bind) {
  bind.Field("menu", menu_);
  bind.Field("parent", parent);
  bind.Handler("OnActivate", this, &InGameMenuButton::OnActivate);
}

void InGameMenuButton::OnActivate() { menu_.Instantiate(parent.get()); }

Handle<game::GameController> InGameMenuDialog::GetGameController() { return engine::FindFirst<game::GameController>(); }

void InGameMenuDialog::Bind(Binder& bind) {
  bind.Field("settings", settings_);
  bind.Field("ownDialog", ownDialog);
  bind.Handler("OnSettings", this, &InGameMenuDialog::OnSettings);
  bind.Handler("OnMainMenu", this, &InGameMenuDialog::OnMainMenu);
}

void InGameMenuDialog::OnSettings() {
  ownDialog->CloseDialog();
  // CloseDialog only starts the closing animation, so ownDialog can still supply the parent.
  settings_.Instantiate(ownDialog->object().parent());
}

void InGameMenuDialog::OnMainMenu() {
  // Without a controller there is nothing to save, and the main menu is loaded all the same.
  if (const auto controller = GetGameController()) {
    // Must come before Destroy, as the controller does the saving itself.
    controller->SaveGame();
    controller->object().Destroy();
  }
  engine::Scenes::Load("MainMenu");
}

}  // namespace interface
