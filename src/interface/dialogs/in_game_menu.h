// The menu that is opened during play, and its button.
#pragma once

#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

class BaseDialogWindow;

class InGameMenuButton final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void OnActivate();

 private:
  engine::Template menu_;
  Handle<Object> parent;
};

class InGameMenuDialog final : public engine::Component {
 public:
  static Handle<game::GameController> GetGameController();

  void Bind(Binder& bind) override;

  void OnSettings();
  // Saves, and ends the game.
  void OnMainMenu();

 private:
  engine::Template settings_;
  Handle<BaseDialogWindow> ownDialog;
};

}  // namespace interface
