// The back button and its hint arrow.
#include "interface/hud/back_button.h"

#include <algorithm>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/input.h"
#include "engine/required.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/hud/availability.h"

namespace interface {
namespace {

// Long enough that the tap which made the button appear cannot press it too.
constexpr int kFramesUntilPressable = 5;

// Keeps a button in step with whether the game offers a way back, and sends presses and the Escape
// key to whatever should be closed or undone first. Location changes go through UpdateVisibility,
// which stores the game's answer in shouldShow; Update then brings the button into line with it
// and with the objects it gives way to. hideWhenDisabled chooses what being out of use means: the
// image is off, or the button is faded. The hint arrow is independent and only toggles its own
// image.
bool IsShown(const Handle<Object>& object) {
  if (!object || !object->activeInHierarchy()) return false;
  const auto* image = object->Get<engine::Image>();
  return !image || image->enabled();
}

}  // namespace

void BackButton::Bind(Binder& bind) {
  bind.Field("gameController", game);
  bind.Field("allowEscapeKey", allowEscapeKey);
  bind.Field("hideWhenDisabled", hideWhenDisabled);
  bind.Field("mutuallyExclusiveObjects", mutuallyExclusiveObjects);
  bind.Handler("OnActivate", this, &BackButton::OnActivate);
}

void BackButton::OnEnable() {
  if (!bridge::Global::IsMobileDevice()) return;
  // A hidden-object scene is passed as -1, just as in OnSwitchedToHiddenObjectLocation, so both
  // routes ask the game the same question.
  UpdateVisibility(game->IsHogSceneActive() ? -1 : game->GetCurrentLocationIndex());
}

void BackButton::Update() {
  if (!game) return;
  if (engine::Input::KeyUp(engine::Key::Escape)) OnEscape();
  // Where there is no way back, a faded button still has to take the press that closes a closeup.
  const bool usable = shouldShow || game->IsCloseupActive();
  // Touches the button only when its state differs. With no way back, opening a closeup lights the
  // faded button, and closing the closeup fades it again at the next update.
  if (!hideWhenDisabled && usable != isEnabled()) SetAvailable(object(), usable);
  YieldToOthers();
}

void BackButton::OnActivate() {
  if (game->IsCloseupActive()) {
    game->TryCloseCloseup();
  } else if (shouldShow && isEnabled()) {
    game->TryActivateBackButton();
  }
}

// One press undoes one layer: first a dialog, then a selected item, then whatever the button
// itself would do. The first two work even when allowEscapeKey is off.
void BackButton::OnEscape() {
  if (BaseDialogWindow::IsAnyDialogActive()) {
    BaseDialogWindow::CloseActiveDialog();
  } else if (game->IsInventoryItemSelected()) {
    game->UnselectInventoryItem();
  } else if (allowEscapeKey && isEnabled()) {
    OnActivate();
  }
}

void BackButton::YieldToOthers() {
  if (mutuallyExclusiveObjects.empty()) return;
  // Worked out afresh from shouldShow and not from the image, so the button returns by itself once
  // the others are gone. With hideWhenDisabled this image is also what isEnabled reads, so a
  // button that has given way counts as disabled.
  const bool shown = shouldShow && std::ranges::none_of(mutuallyExclusiveObjects, IsShown) &&
                     !game->IsInventoryItemSelected() && !game->IsCloseupActive();
  Required<engine::Image>(object()).SetEnabled(shown);
}

bool BackButton::isEnabled() const {
  return hideWhenDisabled ? Required<engine::Image>(object()).enabled() : IsAvailable(object());
}

void BackButton::UpdateVisibility(int locationIndex) {
  const bool available = game->IsBackButtonAvailable(locationIndex);
  shouldShow = available;  // also while another object hides the button, or it would come back where it must not
  // Leaving early when nothing changes also keeps enableButton from starting the press delay again
  // on a button that already shows.
  if (available == isEnabled()) return;
  if (available) {
    enableButton();
  } else {
    disableButton();
  }
  YieldToOthers();
}

void BackButton::enableButton() {
  if (!hideWhenDisabled) return SetAvailable(object(), true);
  Required<engine::Image>(object()).SetEnabled(true);
  enableButtonWithDelay();
}

void BackButton::disableButton() {
  if (!hideWhenDisabled) return SetAvailable(object(), false);
  Required<engine::Image>(object()).SetEnabled(false);
}

void BackButton::enableButtonWithDelay() {
  const Handle<engine::Button> button = object().Get<engine::Button>();
  if (!button) return;
  // Only presses are held back. The image is already on, so isEnabled reports true during the
  // wait.
  button->SetInteractable(false);
  AfterFrames(kFramesUntilPressable, [button] { button->SetInteractable(true); });
}

void BackHintArrow::Bind(Binder& bind) { bind.Field("mobilePivotY", mobilePivotY); }

void BackHintArrow::OnCreate() {
  Show(false);
  if (mobilePivotY == 0 || !bridge::Global::IsMobileDevice()) return;
  auto& rect = engine::UiRect::Of(object());
  // Only the vertical pivot is replaced; the horizontal one is read back and kept.
  rect.SetPivot({rect.pivot().x, mobilePivotY});
}

void BackHintArrow::Show(bool shown) { Required<engine::Image>(object()).SetEnabled(shown); }

}  // namespace interface
