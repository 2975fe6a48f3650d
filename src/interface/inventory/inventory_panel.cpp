// The scrolling row of the player's items.
#include "interface/inventory/inventory_panel.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "bridge/input_mode_controller.h"
#include "bridge/input_wrapper.h"
#include "engine/binder.h"
#include "engine/required.h"
#include "engine/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "interface/inventory/inventory_item.h"
#include "interface/scroll_arrows.h"

namespace interface {

using bridge::InputWrapper;
using bridge::InvItemInfo;

void InventoryPanel::Bind(Binder& bind) {
  bind.Field("itemSprites", itemSprites);
  bind.Field("item", item_);
  bind.Field("itemParentObject", itemParentObject);
  bind.Field("itemNameObject", itemNameObject);
  bind.Field("itemNameTextObject", itemNameTextObject);
  bind.Field("gameController", game);
  bind.Field("scrollRectObject", scrollRectObject);
  bind.Handler("MoveScrollRect", this, &InventoryPanel::MoveScrollRect);
}

void InventoryPanel::OnCreate() {
  itemNameObject->SetActive(false);
  bridge::Global::IsMobileDevice();  // settles the kind of device, if nothing has yet
}

void InventoryPanel::Update() {
  ShowNameOfHighlighted();
  ScrollWhilePressed(*scrollRectObject, scrollVelocity);
}

void InventoryPanel::ShowNameOfHighlighted() {
  // Under touch an item may stay highlighted after the finger has lifted, so the name shows only
  // while a single finger is down.
  const bool pointing = !bridge::InputModeController::IsTouch() || InputWrapper::IsSingleTouchDown();
  const auto item = std::ranges::find_if(activeItems, [](const auto& candidate) { return candidate->IsHilighted(); });
  const bool shown = pointing && item != activeItems.end();
  itemNameObject->SetActive(shown);
  // The key is compared first, so the label is not set anew in every frame. The iterator may be
  // followed only when shown is true, as it is the end otherwise.
  if (shown && itemNameTextObject->key() != (*item)->TextKey()) itemNameTextObject->SetKey((*item)->TextKey());
}

// Item 7 is looked up as IO_007 in the itemSprites folder.
engine::TexturePtr InventoryPanel::GetItemSprite(int itemId) const {
  return engine::Resources::LoadTexture(fmt::format("{}/IO_{:03}", itemSprites, itemId));
}

bool InventoryPanel::HasItem(int itemId) const {
  return std::ranges::any_of(activeItems, [&](const auto& item) { return item->ItemId() == itemId; });
}

// Matches the row to the list in two passes: first it updates or destroys what is there, then it
// adds what is new. Items that stay keep their objects, and with them their highlight and any
// touch they own.
void InventoryPanel::OnInventoryUpdated(const std::vector<InvItemInfo>& items) {
  for (const auto& item : activeItems) {
    const auto entry = std::ranges::find(items, item->ItemId(), &InvItemInfo::itemId);
    // An entry with a count of 0 is treated like a missing one, here and in the pass that adds.
    if (entry == items.end() || entry->count == 0) {
      item->DestroySelf();
    } else {
      item->UpdateCount(entry->count, entry->maxItems);
    }
  }
  // Relies on the handle of a destroyed item testing false. Erasing waits until the loop is over,
  // since it would invalidate the loop's iterators.
  std::erase_if(activeItems, [](const auto& item) { return !item; });

  // Counted after the erasing, so that any difference later means an addition. If one of five
  // items goes and another comes, 4 is compared with 5; counting earlier would compare 5 with 5
  // and miss it.
  const std::size_t kept = activeItems.size();
  for (const InvItemInfo& entry : items) {
    // HasItem sees the items added in this same loop, so an id that is listed twice gets one item.
    if (entry.count != 0 && !HasItem(entry.itemId)) AddItem(entry);
  }
  if (activeItems.size() == kept) return;
  if (const float hidden = scrollRectObject->Overflow().x; hidden > 0) {
    // A negative velocity moves the content left and brings its right end into view. An overflow
    // of 300 still gives -2000, while one of 3500 gives -3500.
    scrollRectObject->velocity = {-std::max(hidden, MIN_INV_AUTO_SCROLL_VELOCITY), 0};
  }
}

void InventoryPanel::AddItem(const InvItemInfo& entry) {
  auto& item = Required<InventoryItem>(item_.Instantiate(itemParentObject.get()));
  // Until game is set the item's Update returns at once, and its OnActivate would have nothing to
  // call.
  item.game = game;
  item.SetItem(GetItemSprite(entry.itemId), entry.itemId, entry.count, entry.maxItems);
  activeItems.emplace_back(&item);
}

void InventoryPanel::OnInventoryItemSelected(int itemId) {
  // Clears the whole row first, so an id that is not in it leaves nothing highlighted.
  OnInventoryItemDeselected();
  for (const auto& item : activeItems) {
    if (item->ItemId() == itemId) item->Select();
  }
}

void InventoryPanel::OnInventoryItemDeselected() {
  for (const auto& item : activeItems) item->Unselect();
}

void InventoryPanelHelper::Bind(Binder& bind) { bind.Field("scrollRect", scrollRect); }

void InventoryPanelHelper::OnNotifyMessage(std::string_view message) {
  if (message != bridge::NOTIFY_TOUCH_ITEM_DRAG_MODE) return;
  stopperActive = true;
  // Remembers where the content lay when the drag began; Update puts it back there in each frame
  // of the drag.
  stopPosition = scrollRect->content().anchoredPosition();
}

void InventoryPanelHelper::Update() {
  if (!stopperActive) return;
  scrollRect->content().SetAnchoredPosition(stopPosition);
  // Without this the speed gathered from the finger would carry the content on after the release.
  scrollRect->velocity = {0, 0};
  // Tested last, so the frame in which the finger lifts is still held in place.
  stopperActive = InputWrapper::IsSingleTouchDown();
}

void InventoryPanelScaler::Bind(Binder& bind) {
  bind.Field("referenceObject", referenceObject);
  bind.Field("minH", minH);
  bind.Field("maxH", maxH);
  bind.Field("scale", scale);
  bind.Field("baseLeft", baseLeft);
  bind.Field("mobileBaseLeft", mobileBaseLeft);
  bind.Field("scaleLeft", scaleLeft);
  bind.Field("baseRight", baseRight);
  bind.Field("mobileBaseRight", mobileBaseRight);
  bind.Field("scaleRight", scaleRight);
  bind.Field("curve", curve);
}

void InventoryPanelScaler::Update() {
  // Clamped before the comparison, so changes of height outside the range cause no new layout.
  // minH must be below maxH: the clamp needs them in order, and the division below needs a gap.
  const float height = std::clamp(referenceObject->size().y, minH, maxH);
  if (std::exchange(prevH, height) == height) return;

  const float t = (height - minH) / (maxH - minH);
  const bool mobile = bridge::Global::IsMobileDevice();
  // The curve shapes only the ends; the scale at the bottom follows t in a straight line.
  const float left = (mobile ? mobileBaseLeft : baseLeft) + curve.Evaluate(t) * scaleLeft;
  const float right = (mobile ? mobileBaseRight : baseRight) + curve.Evaluate(t) * scaleRight;
  auto& rect = engine::UiRect::Of(object());
  // The right end is negated because offsetMax counts inwards as negative, so larger values of
  // left and right both shorten the panel.
  rect.SetOffsets({left, rect.offsetMin().y}, {-right, rect.offsetMax().y});
  // With heights from 100 to 200 and a scale of 1.4, a height of 150 gives t = 0.5 and a factor of
  // 1.2.
  object().SetLocalScale({Vec2(1 + t * (scale - 1)), 1});
}

}  // namespace interface
