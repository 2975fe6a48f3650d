// One item in the inventory panel.
#include "interface/inventory/inventory_item.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "bridge/game_api.h"
#include "bridge/input_mode_controller.h"
#include "bridge/input_wrapper.h"
#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/service.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace interface {
namespace {

using bridge::InputModeController;
using bridge::InputWrapper;

// A touch belongs to the first item that it enters.
struct TouchOwnership {
  // Cleared by the item that claims the touch, and set again by an item's Update once no single
  // finger is down.
  bool canTouchActivate = true;
};

// One flag for all items, so a finger that slides along the row cannot be claimed by a second one.
bool& CanTouchActivate() { return engine::Service<TouchOwnership>().canTouchActivate; }

}  // namespace

// Pads the number to three digits: 7 gives iot007.
std::string ItemTitleKey(int itemId) { return fmt::format("iot{:03}", itemId); }

void ShowItemPicture(engine::Image& image, engine::TexturePtr picture) {
  // The null test must come before the move, which leaves picture empty.
  image.SetEnabled(picture != nullptr);
  image.sprite = std::move(picture);
  // Follows the new sprite, because the native size is taken from it.
  image.SetNativeSize();
}

void InventoryItem::Bind(Binder& bind) {
  bind.Field("imageObject", imageObject);
  bind.Field("selectionHilightObject", selectionHilightObject);
  bind.Field("animator", animator);
  bind.Field("countLabel", countLabel);
  bind.Handler("OnActivate", this, &InventoryItem::OnActivate);
}

void InventoryItem::SetItem(engine::TexturePtr image, int id, int count, int maxCount) {
  itemId = id;
  UpdateCount(count, maxCount);
  ShowItemPicture(*imageObject, std::move(image));
}

void InventoryItem::UpdateCount(int count, int maxCount) {
  itemCount = count;
  itemMaxCount = maxCount;
  // An item that can be held only once shows no count; two out of five reads "2 / 5".
  countLabel->SetText(maxCount == 1 ? "" : fmt::format("{} / {}", count, maxCount));
  countLabel->SetEnabled(maxCount != 1);
}

void InventoryItem::Select() { selectionHilightObject->SetActive(true); }

void InventoryItem::Unselect() { selectionHilightObject->SetActive(false); }

// The highlight object's active flag is the only record of the selection, so there is no second
// state to keep in step.
bool InventoryItem::IsSelected() const { return selectionHilightObject->activeSelf(); }

bool InventoryItem::IsHilighted() const {
  return animator->stateName() == ANI_HIGHLIGHTED || animator->stateName() == ANI_PRESSED;
}

void InventoryItem::DestroySelf() { object().Destroy(); }

// Asks the game and leaves the highlight alone; InventoryPanel changes that when the game's select
// and deselect events arrive.
void InventoryItem::OnActivate() {
  if (IsSelected()) {
    game->UnselectInventoryItem();
  } else {
    game->SelectInventoryItem(itemId);
  }
}

void InventoryItem::OnPointerEnter(const engine::PointerEvent& event) {
  // The mouse never claims an item, so dragging by press or by exit is for fingers only.
  if (event.pointerId == engine::kMousePointer) return;
  pointerEnterPosition = event.position;
  // The exchange claims the touch and learns in one step whether it was still free.
  if (std::exchange(CanTouchActivate(), false)) pointerInside = true;
}

void InventoryItem::OnPointerExit(const engine::PointerEvent& event) {
  // Ownership ends with the exit in any case, but the shared flag stays cleared until the finger
  // lifts, so neighbours cannot take over.
  if (!std::exchange(pointerInside, false) || !game) return;
  const Vec2 moved = event.position - pointerEnterPosition;
  // The way out must be more up than sideways: (10, 30) starts a drag, while (30, 10) and (0, -30)
  // do not.
  if (InputWrapper::IsSingleTouchDown() && !game->IsInventoryItemSelected() && moved.y > std::abs(moved.x)) BeginDrag();
}

void InventoryItem::Update() {
  if (!game) return;
  const bool down = InputModeController::IsTouch() && InputWrapper::IsSingleTouchDown();
  if (pointerInside && down) {
    FollowPress();
  } else {
    pointerInsideTimer = 0;
  }
  // Stored after FollowPress, which needs the previous frame's value to recognise a new press.
  prevTouchDown = down;
  if (!down) CanTouchActivate() = true;
}

void InventoryItem::FollowPress() {
  const Vec2 pointer = InputWrapper::GetMousePosition();
  // The first frame of a press sets the point from which sideways movement is measured.
  if (!prevTouchDown) pointerInsideCursorPos = pointer;
  if (game->IsInventoryItemSelected()) {
    // With an item already in hand a resting finger starts nothing, and the time spent so does not
    // count later.
    pointerInsideTimer = 0;
    return;
  }
  pointerInsideTimer += engine::Clock::Delta();
  const Vec2 moved = pointer - pointerInsideCursorPos;
  // On a dense screen a finger that heads up at a slant covers the threshold too, and is not scrolling the panel.
  if (std::abs(moved.x) > HORIZONTAL_TOUCH_DOWN_EXIT_THRESHOLD && std::abs(moved.x) >= moved.y) {
    // Giving up ownership leaves the finger to the scrolling: (30, 10) exceeds 25 sideways and
    // ends the press, while (30, 40) keeps it.
    pointerInside = false;
  } else if (pointerInsideTimer > POINTER_PRESS_TIMER) {
    pointerInsideTimer = 0;
    BeginDrag();
  }
}

void InventoryItem::BeginDrag() {
  // Selecting comes before the message, because SelectedInventoryItemController clears its drag
  // mode in any Update that finds no item selected.
  game->SelectInventoryItem(itemId);
  game->NotifyListeners(bridge::NOTIFY_TOUCH_ITEM_DRAG_MODE);
}

}  // namespace interface
