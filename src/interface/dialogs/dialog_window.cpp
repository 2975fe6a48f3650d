// The dialog window and its two plain kinds.
#include "interface/dialogs/dialog_window.h"

#include "engine/animator.h"
#include "engine/application.h"
#include "engine/binder.h"
#include "engine/find.h"
#include "engine/required.h"
#include "engine/ui/label.h"

namespace interface {

// Finds the open windows by searching for their components, and closes them in two steps.
// CloseDialog starts the animation and raises onDialogClose, and DestroySelf, called when the
// animation ends, removes the object. Between the two steps the window can still be found by the
// static methods. YesNoDialog and SimpleTextDialog only turn button presses into events, so
// whoever fills those events decides what follows.
Handle<BaseDialogWindow> BaseDialogWindow::GetActiveDialog() {
  const auto windows = engine::FindAll<BaseDialogWindow>();
  return windows.empty() ? nullptr : windows.back();
}

bool BaseDialogWindow::IsAnyDialogActive() { return static_cast<bool>(engine::FindFirst<BaseDialogWindow>()); }

void BaseDialogWindow::CloseActiveDialog() {
  if (const auto window = GetActiveDialog()) window->CloseDialog();
}

void BaseDialogWindow::Bind(Binder& bind) {
  bind.Field("onDialogClose", onDialogClose);
  bind.Handler("CloseDialog", this, &BaseDialogWindow::CloseDialog);
  bind.Handler("DestroySelf", this, &BaseDialogWindow::DestroySelf);
  bind.Handler("QuitGame", this, &BaseDialogWindow::QuitGame);
}

void BaseDialogWindow::CloseDialog() {
  // Lets only the first call through, so a second click during the animation neither restarts it
  // nor raises onDialogClose again.
  if (std::exchange(closing_, true)) return;
  Required<engine::Animator>(object()).SetTrigger("CloseDialog");
  onDialogClose();
}

void BaseDialogWindow::DestroySelf() { object().Destroy(); }

void BaseDialogWindow::QuitGame() {
  // The window closes whatever becomes of the request to quit, which the application's quit hook
  // may still refuse.
  CloseDialog();
  engine::Application::Current().Quit();
}

void YesNoDialog::Bind(Binder& bind) {
  bind.Field("onYes", onYes);
  bind.Field("onNo", onNo);
  bind.Field("text", text);
  bind.Handler("OnYesButton", this, &YesNoDialog::OnYesButton);
  bind.Handler("OnNoButton", this, &YesNoDialog::OnNoButton);
}

void SimpleTextDialog::Bind(Binder& bind) {
  bind.Field("onOkEvent", onOkEvent);
  bind.Field("textObject", textObject);
  bind.Handler("OnOk", this, &SimpleTextDialog::OnOk);
}

void SimpleTextDialog::SetText(std::string text) { textObject->SetText(std::move(text)); }

// Passes on a key where SetText passes on finished text.
void SimpleTextDialog::SetTextKey(std::string_view key) { textObject->SetKey(std::string(key)); }

}  // namespace interface
