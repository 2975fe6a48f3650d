// Showing the item in hand.
#include "interface/inventory/held_item.h"

#include "bridge/game_api.h"
#include "bridge/input_mode_controller.h"
#include "bridge/input_wrapper.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/required.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/hud/panels.h"
#include "interface/inventory/inventory_item.h"
#include "interface/inventory/inventory_panel.h"

namespace interface {

using bridge::InputModeController;
using bridge::InputWrapper;

void SelectedInventoryItemController::Bind(Binder& bind) {
  bind.Field("imageObject", imageObject);
  bind.Field("invPanel", invPanel);
  bind.Field("touchScale", touchScale);
  bind.Field("touchOffsetY", touchOffsetY);
  bind.Field("game", game);
}

// Undoes the conversion in Update: at 2 parent units to a pixel, an anchored x of 400 gives 200.
// Under touch the result includes the lift above the finger.
Vec3 SelectedInventoryItemController::GetSelectedItemScreenPosition() const {
  return IsShown() ? Vec3(imageObject->rect().anchoredPosition() / UnitsPerPixel(), 0) : Vec3(-1);
}

void SelectedInventoryItemController::OnInventoryItemSelected(int itemId) {
  ShowItemPicture(*imageObject, invPanel->GetItemSprite(itemId));
  // Only the mouse shows the picture at once. Under touch Update shows it, once touchDragMode is
  // set.
  if (InputModeController::IsMouse()) {
    Show(true);
  } else {
    // Scales from the native size and not from the present one, so repeated selections do not add
    // up.
    imageObject->rect().SetSize(imageObject->nativeSize() * touchScale);
  }
}

void SelectedInventoryItemController::OnNotifyMessage(std::string_view message) {
  // The flag is set nowhere else, so a drag that FollowTouch starts and one that
  // InventoryItem::BeginDrag starts take the same path.
  if (message == bridge::NOTIFY_TOUCH_ITEM_DRAG_MODE) touchDragMode = true;
}

void SelectedInventoryItemController::Update() {
  if (!game) return;
  const bool touch = InputModeController::IsTouch();
  if (touch && game->IsInventoryItemSelected()) {
    FollowTouch();
    // Comes after FollowTouch, which may just have ended the drag; the picture then disappears in
    // the same frame.
    Show(touchDragMode);
  } else {
    // Also runs with a mouse, where it only clears the touch state. Showing and hiding is then
    // left to the select and deselect events.
    EndDrag();
  }
  if (!IsShown()) return;
  const Vec2 lift{0, touch ? touchOffsetY : 0};
  // The lift is added after the conversion, so touchOffsetY is in the parent's units and not in
  // pixels.
  imageObject->rect().SetAnchoredPosition(InputWrapper::GetMousePosition() * UnitsPerPixel() + lift);
}

void SelectedInventoryItemController::FollowTouch() {
  const bool down = InputWrapper::IsSingleTouchDown();
  if (!touchDragMode) {
    // Taps do not add up to a drag, and a finger that rests on a dialog's slider does not mean to drop the item behind
    // the dialog.
    touchDragTimer = down && !BaseDialogWindow::IsAnyDialogActive() ? touchDragTimer + engine::Clock::Delta() : 0;
    // The timer restarts from 0 whenever the finger lifts, so the half second must be one unbroken
    // press.
    if (touchDragTimer > TOUCH_DRAG_THRESHOLD) game->NotifyListeners(bridge::NOTIFY_TOUCH_ITEM_DRAG_MODE);
  } else if (!down && unselectTimer < 0) {
    unselectTimer = UNSELECT_TIMER;
  }
  if (unselectTimer <= 0) return;
  // The countdown loses its first delta in the frame of the lift. With frames of 0.02 seconds, 0.1
  // is used up after about five. A finger that comes back meanwhile does not stop it.
  unselectTimer -= engine::Clock::Delta();
  if (unselectTimer > 0) return;
  game->UnselectInventoryItem();
  EndDrag();
}

// Resets only this class's own state; it neither unselects the item nor hides the picture.
void SelectedInventoryItemController::EndDrag() {
  touchDragMode = false;
  touchDragTimer = 0;
  unselectTimer = -1;
}

void SelectedInventoryItemController::Show(bool shown) { imageObject->object().SetActive(shown); }

bool SelectedInventoryItemController::IsShown() const { return imageObject->object().activeSelf(); }

// Divides each axis by itself: a parent of 1920 by 1080 on a screen of 960 by 540 gives 2 and 2.
Vec2 SelectedInventoryItemController::UnitsPerPixel() const {
  return imageObject->rect().parent()->size() / engine::Screen::Size();
}

void SelectedItemActionIndicator::Bind(Binder& bind) {
  bind.Field("game", game);
  bind.Field("target", target);
}

// Copying the position in LateUpdate, after the frame's Update calls, keeps the mark from trailing
// a target that moved in them.
void SelectedItemActionIndicator::LateUpdate() {
  const bool on = game && target->object().activeSelf() && game->IsActionCursorActive();
  auto& image = Required<engine::Image>(object());
  // Switches the image and not the object, since an inactive object would get no further
  // LateUpdate to switch it back on.
  image.SetEnabled(on);
  if (on) image.rect().SetAnchoredPosition(target->rect().anchoredPosition());
}

void MobileInventoryButton::Bind(Binder& bind) {
  bind.Field("bottomUI", bottomUI);
  bind.Field("noItemImg", noItemImg);
  bind.Field("itemImg", itemImg);
  bind.Field("invPanel", invPanel);
  bind.Field("gameController", gameController);
  bind.Handler("OnActivate", this, &MobileInventoryButton::OnActivate);
}

// An open panel comes first: with an item in hand, one press closes the panel and the next puts
// the item back.
void MobileInventoryButton::OnActivate() {
  if (bottomUI->IsVisible()) {
    bottomUI->Hide();
  } else if (gameController->IsInventoryItemSelected()) {
    gameController->UnselectInventoryItem();
  } else {
    bottomUI->Show();
  }
}

void MobileInventoryButton::OnInventoryItemSelected(int itemId) {
  ShowItemPicture(*itemImg, invPanel->GetItemSprite(itemId));
  // ShowItemPicture has just enabled or disabled itemImg, so exactly one of the two images shows,
  // even for an item without a picture.
  noItemImg->SetEnabled(!itemImg->enabled());
}

void MobileInventoryButton::OnInventoryItemDeselected() {
  ShowItemPicture(*itemImg, nullptr);
  noItemImg->SetEnabled(true);
}

}  // namespace interface
