// The message, dialogue and bottom panels, and the minigame's info button.
#include "interface/hud/panels.h"

#include <algorithm>

#include <fmt/core.h>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/required.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/dialogs/dialog_window.h"

namespace interface {

using bridge::Global;
using engine::Animator;

// Shows and hides the remark, dialogue and bottom panels and the minigame's info button in answer
// to game events. Remarks and the info button are brought up to date in Update, from a timer and a
// flag that the callbacks set; the other two act within the callback. Where an animator does the
// showing, the code only sets its parameters.
void MessagePanel::Bind(Binder& bind) {
  bind.Field("textObject", textObject);
  bind.Handler("showPanel", this, &MessagePanel::showPanel);
  bind.Handler("hidePanel", this, &MessagePanel::hidePanel);
}

void MessagePanel::OnCreate() { animator = &Required<Animator>(object()); }

void MessagePanel::Update() {
  // Stops at 0, so the animator never gets a negative time: 0.01 left and a step of 0.016 give 0.
  // As the value is passed on at every update, showPanel and hidePanel need only set the timer.
  timer = std::max(timer - engine::Clock::Delta(), 0.F);
  animator->SetFloat(ANI_TIMER_PARAM, timer);
}

void MessagePanel::OnShowMessage(std::string_view textKey, float duration) {
  textObject->SetKey(std::string(textKey));
  showPanel(duration);
}

void DialoguePanel::Bind(Binder& bind) {
  bind.Field("textObject", textObject);
  bind.Field("panel", panel);
  bind.Field("skipButton", skipButton);
  bind.Handler("OnContinueDialogue", this, &DialoguePanel::OnContinueDialogue);
}

void DialoguePanel::showPanel() { panel->SetActive(true); }

void DialoguePanel::hidePanel() { panel->SetActive(false); }

void DialoguePanel::OnShowDialog(std::string_view textKey, bool allowSkip) {
  textObject->SetKey(std::string(textKey));
  showPanel();
  // Set for every line, so that the choice made for an earlier one does not carry over.
  skipButton->SetActive(allowSkip);
}

void BottomUI::Start() {
  if (Global::IsMobileDevice()) {
    Required<Animator>(object()).SetTrigger(ANI_HIDE_IMMEDIATELY);
  } else {
    // Elsewhere the panel does not fold: IsVisible is true and SetVisible does nothing there, so
    // the component can be switched off.
    SetEnabled(false);
  }
}

bool BottomUI::IsVisible() const {
  // The device is tested first, so an animator is required only on a mobile device.
  return !Global::IsMobileDevice() || Required<Animator>(object()).GetBool(ANI_VISIBLE);
}

void BottomUI::SetVisible(bool visible) {
  if (Global::IsMobileDevice()) Required<Animator>(object()).SetBool(ANI_VISIBLE, visible);
}

void MinigameInfoButton::Bind(Binder& bind) {
  bind.Field("gameController", game);
  bind.Field("dialog", dialog_);
  bind.Field("dialogParent", dialogParent);
  bind.Handler("OnActivate", this, &MinigameInfoButton::OnActivate);
}

void MinigameInfoButton::Update() {
  // The image itself records what is shown, and the callbacks change only the flag. A change
  // therefore appears at the next update, while OnCreate calls this directly to get the first
  // state right.
  if (minigameActive == IsVisible()) return;
  if (minigameActive) {
    Show(false);
  } else {
    Hide(false);
  }
}

void MinigameInfoButton::OnActivate() {
  Required<SimpleTextDialog>(dialog_.Instantiate(dialogParent.get())).SetTextKey(GetTextKey());
}

std::string MinigameInfoButton::GetTextKey() const {
  // The location is padded to three digits, so location 7 gives "minigameDesc_Loc007".
  return fmt::format("minigameDesc_Loc{:03}", game->GetCurrentLocationIndex());
}

void MinigameInfoButton::Show(bool) { Required<engine::Image>(object()).SetEnabled(true); }

void MinigameInfoButton::Hide(bool) { Required<engine::Image>(object()).SetEnabled(false); }

bool MinigameInfoButton::IsVisible() const { return Required<engine::Image>(object()).enabled(); }

}  // namespace interface
