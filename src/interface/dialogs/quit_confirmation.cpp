// Asking before the application quits.
#include "interface/dialogs/quit_confirmation.h"

#include "engine/application.h"
#include "engine/binder.h"

namespace interface {
namespace {

// Holds what decides whether a request to quit goes through: the prompt switch and the
// QuitConfirmator to ask. The application calls OnQuitAttempt through its quit hook. A true answer
// lets it quit, while ShowPrompt opens the dialog and answers false. The dialog's QuitGameNoPrompt
// then turns the switch off and asks again, and this time the hook agrees.
struct QuitState {
  bool EnablePrompt = true;
  Handle<QuitConfirmator> instance;
};

QuitState& State() { return engine::Service<QuitState>(); }

}  // namespace

void QuitConfirmationDialog::Bind(Binder& bind) {
  YesNoDialog::Bind(bind);
  bind.Handler("QuitGameNoPrompt", this, &QuitConfirmationDialog::QuitGameNoPrompt);
}

void QuitConfirmationDialog::QuitGameNoPrompt() {
  // Must come before Quit, or the hook would consider prompting again.
  QuitConfirmator::EnablePrompt() = false;
  engine::Application::Current().Quit();
}

void QuitConfirmator::RunOnStart() { engine::Application::Current().SetQuitHook(&QuitConfirmator::OnQuitAttempt); }

bool QuitConfirmator::OnQuitAttempt() {
  if (!EnablePrompt() || !State().instance) return true;
  const auto window = BaseDialogWindow::GetActiveDialog();
  // A second request while the quit dialog is on top counts as consent, so no second dialog opens.
  const bool askedAlready = window && window->object().Get<QuitConfirmationDialog>();
  return askedAlready || State().instance->ShowPrompt();
}

bool QuitConfirmator::ShowPrompt() {
  // Without a template or a parent no question can be shown, so quitting is allowed rather than
  // blocked.
  if (!dialog_ || !parent) return true;
  dialog_.Instantiate(parent.get());
  return false;
}

bool& QuitConfirmator::EnablePrompt() { return State().EnablePrompt; }

void QuitConfirmator::Bind(Binder& bind) {
  bind.Field("dialog", dialog_);
  bind.Field("parent", parent);
}

// The instance created last takes over from an earlier one.
void QuitConfirmator::OnCreate() { State().instance = this; }

}  // namespace interface
