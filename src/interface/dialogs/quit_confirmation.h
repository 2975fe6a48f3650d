// Asking before the application quits.
#pragma once

#include "engine/scenes.h"
#include "interface/dialogs/dialog_window.h"

namespace interface {

class QuitConfirmationDialog final : public YesNoDialog {
 public:
  void Bind(Binder& bind) override;
  void QuitGameNoPrompt();
};

// While one is in a loaded scene, a request to quit opens the quit dialog instead.
class QuitConfirmator final : public engine::Component {
 public:
  // Installs OnQuitAttempt as the application's quit hook.
  static void RunOnStart();
  // These two answer whether the application may quit.
  static bool OnQuitAttempt();
  bool ShowPrompt();

  static bool& EnablePrompt();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  engine::Template dialog_;
  Handle<Object> parent;
};

}  // namespace interface
