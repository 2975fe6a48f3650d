// Offers the tutorial, and shows its messages.
#include "interface/dialogs/tutorial_controller.h"

#include <fmt/core.h>

#include "bridge/game_api.h"
#include "bridge/input_mode_controller.h"
#include "engine/binder.h"
#include "engine/required.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/game_controller.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/hud/panels.h"

namespace interface {

// Turns the game's tutorial callbacks into windows: the prompt becomes a yes/no dialog whose
// outcome goes back through RespondToTutorialPrompt, and a message number becomes a text key for a
// simple dialog. Separately, the pointer component asks the game controller in LateUpdate whether
// its arrows are out, and switches its own image to match. The two classes share no state.
void TutorialController::Bind(Binder& bind) {
  bind.Field("prompt", prompt_);
  bind.Field("message", message_);
  bind.Field("game", game);
  bind.Field("dialogParent", dialogParent);
}

bool TutorialController::OnTutorialPrompted() {
  Object& window = prompt_.Instantiate(dialogParent.get());
  auto& question = Required<YesNoDialog>(window);
  question.text->SetKey("tmsg100");
  question.onYes.Connect(*this, [this] { OnYes(); });
  question.onNo.Connect(*this, [this] { OnNo(); });
  // The game waits for an answer, so a window that is just closed says no. A button closes it first, then answers.
  Required<BaseDialogWindow>(window).onDialogClose.Connect(*this, [this] { OnNo(); });
  return true;
}

bool TutorialController::ShowTutorialMessage(int messageId) {
  const char* suffix = bridge::InputModeController::IsTouch() ? "_touch" : "";
  auto& dialog = Required<SimpleTextDialog>(message_.Instantiate(dialogParent.get()));
  // The number is padded to three digits: message 7 gives "tmsg007" with a mouse and
  // "tmsg007_touch" with touch input.
  dialog.SetTextKey(fmt::format("tmsg{:03}{}", messageId, suffix));
  return true;
}

void TutorialController::OnYes() { game->RespondToTutorialPrompt(true); }

void TutorialController::OnNo() { game->RespondToTutorialPrompt(false); }

void TutorialPointer::Bind(Binder& bind) {
  bind.Field("game", game_);
  bind.Field("message", message_);
  bind.Field("panel", panel_);
  bind.Field("whileFolded", whileFolded_);
}

void TutorialPointer::LateUpdate() {
  const bool due = game_ && game_->tutorial.ArrowsShow(message_) && !game_->IsInventoryItemSelected();
  // Without a panel the pointer follows due alone. BottomUI reports itself visible wherever the
  // device is not mobile, so there a pointer with whileFolded_ set stays hidden.
  Required<engine::Image>(object()).SetEnabled(due && (!panel_ || panel_->IsVisible() != whileFolded_));
}

}  // namespace interface
