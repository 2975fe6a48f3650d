// The list of items, the hand, and the built-in bar.
#include "game/inventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log.h"
#include "game/game_controller.h"
#include "media/localization_wrapper.h"

namespace game {
namespace {

// Keeps the carried items packed at the front of `progress.Inv`, with -1 in the empty entries
// behind them, and shows seven through a window that starts at `invidx`. An entry's slot is its
// index less `invidx`, and `objinhand` is a slot, so it loses its meaning when the window moves.
// AddInvObj, RemoveInvObj, Select and ScrollTo change the list or the window and then call
// UpdateInvBar, while Append leaves that to its caller. UpdateInvBar destroys and remakes the slot
// sprites, so a sprite fetched before it must not be used after it.
constexpr int kLastSlot = VISINVOBJS - 1;
constexpr float kSlideTime = 0.3f;
constexpr float kHoverTime = 0.2f;

// Gives the first match or -1. Empty entries are searched too, so a search for -1 finds a free
// entry; callers that take an item number rule out negatives themselves.
template <class Predicate>
int FindEntry(const Progress& progress, Predicate matches) {
  const auto entry = std::ranges::find_if(progress.Inv, matches);
  return entry == progress.Inv.end() ? -1 : static_cast<int>(entry - progress.Inv.begin());
}

bool IsSlot(int slot) { return slot >= 0 && slot < VISINVOBJS; }

}  // namespace

void Inventory::ReadTitles() {
  for (int item = 0; item < NUMOBJS; ++item) {
    // The number is padded to three digits, so item 7 reads "iot007". A missing title stays empty
    // and is shown as blank.
    strIOT[item] = media::LocalizationWrapper::GetText(fmt::format("iot{:03}", item));
  }
}

void Inventory::Init() {
  // Init runs again for each new game, and the old labels must go before their handles are
  // overwritten.
  Free();
  for (Label& title : glIOT) {
    title = gc_.gui.CreateLabel("", {312, 747, 400, 20});
    title.SetActive(false);
  }
}

void Inventory::Free() {
  // Only the titles are destroyed here; the sprites lie in the stage's album.
  for (const Label& title : glIOT) title.Destroy();
}

int Inventory::InvObjInd(int objind) const {
  return FindEntry(gc_.progress, [objind](int item) { return item == objind; });
}

int Inventory::VisInvObjInd(int objind) const {
  for (int slot = 0; slot < VISINVOBJS; ++slot) {
    if (ItemInSlot(slot) == objind) return slot;
  }
  return -1;
}

int Inventory::NewspaperEntry() const { return FindEntry(gc_.progress, _IsInventoryItemNewspaper); }

int Inventory::ItemInSlot(int slot) const {
  const int entry = gc_.progress.invidx + slot;
  // With `invidx` at 3, slot 2 is entry 5. A slot outside the window gives -1, which is how
  // HeldItem reports an empty hand.
  return IsSlot(slot) && entry >= 0 && entry < MAXINVOBJS ? gc_.progress.Inv[entry] : -1;
}

bool Inventory::Append(int item) {
  Progress& p = gc_.progress;
  if (p.numinvobjs == MAXINVOBJS) {
    engine::log::Warning("The inventory is full, item {} is not added", item);
    return false;
  }
  // The count is also the index of the first empty entry, which holds as long as the list has no
  // gaps.
  p.Inv[p.numinvobjs++] = item;
  return true;
}

void Inventory::AddInvObj(int objind) {
  if (objind < 0 || objind >= NUMINVITEMS) {
    engine::log::Warning("There is no inventory item {}", objind);
  } else if (InvObjPresent(objind)) {
    engine::log::Warning("Trying to add duplicate item to inventory: {}", objind);
  } else if (Append(objind)) {
    // Marked after the item has found room. RemoveInvObj does not clear it, so it tells what was
    // ever found, not what is carried.
    gc_.progress.objfound[objind] = true;
    UpdateInvBar();
  }
}

void Inventory::RemoveInvObj(int objind) {
  Progress& p = gc_.progress;
  const int entry = InvObjInd(objind);
  if (objind < 0 || entry < 0) return;
  // Closes the gap. The shift leaves the old value in the last entry, so a full list would hold
  // its last item twice without the -1 that follows.
  std::shift_left(p.Inv.begin() + entry, p.Inv.end(), 1);
  p.Inv.back() = -1;
  --p.numinvobjs;

  // The window scrolls back rather than end on an empty slot.
  const bool window_full = ItemInSlot(kLastSlot) >= 0;
  const bool scroll_back = !window_full && p.invidx > 0;
  // With ten items and `invidx` at 3, removing entry 5 empties the last slot, so the window moves
  // back to entries 2 to 8.
  if (scroll_back) --p.invidx;
  // Comes before the slide, which has to move the new sprites.
  UpdateInvBar();
  if (gc_.skipping && !window_full) return;
  if (scroll_back) {
    // The items before the gap move one slot to the right. In the same example, slots 0 to 2 slide
    // in from the left and the others stay.
    SlideSlots(0, entry - p.invidx - 1, -IOBW, kSlideTime);
  } else {
    // The items behind the gap move up from the right, starting at the slot that was emptied.
    SlideSlots(entry - p.invidx, kLastSlot, IOBW, kSlideTime);
  }
}

void Inventory::SlideSlots(int first, int last, float offset, float duration) const {
  // The range may reach outside the window. Removing entry 1 with `invidx` at 3 gives a first slot
  // of -2, which becomes 0; an entry behind the window leaves nothing to slide.
  for (int slot = std::max(first, 0); slot <= std::min(last, kLastSlot); ++slot) {
    spInvObj[slot]->Move(SlotCentre(slot) + Vec2(offset, 0), SlotCentre(slot), duration);
  }
}

bool Inventory::Select(int item) {
  Progress& p = gc_.progress;
  const int entry = InvObjInd(item);
  if (item < 0 || entry < 0) return false;
  // The old item goes back before the window can move, while `objinhand` still names its slot. An
  // item that is not carried was refused above, so the hand keeps what it has.
  DropInvObj();
  // Scrolls no further than needed. From `invidx` 0, entry 9 gives 3 and lands in slot 6; from 5,
  // entry 2 gives 2 and slot 0.
  const int first = std::clamp(p.invidx, entry - kLastSlot, entry);
  if (first != p.invidx) {
    p.invidx = first;
    UpdateInvBar();
  }
  objinhand = entry - first;

  // Most items are carried as their own slot sprite. The coin and the newspaper have a separate
  // one, which stays hidden until it is held.
  if (const Sprite held = HeldSprite(); held != SlotSprite(objinhand)) {
    held->Enable();
    held->SetPosVec(gc_.pointer.mpointer);
    gc_.stage.alMainFrame->BringToFront(held);
  }
  return true;
}

int Inventory::HeldItem() const { return ItemInSlot(objinhand); }

Sprite Inventory::HeldSprite() const {
  if (HeldItem() == world::Item::Coin) return spCoin;
  return _IsInventoryItemNewspaper(HeldItem()) ? spNewsPaper : SlotSprite(objinhand);
}

void Inventory::DropInvObj() {
  if (objinhand < 0) return;
  SlotSprite(objinhand)->SetPosVec(SlotCentre(objinhand));
  SlotSprite(objinhand)->SetScale(IOSMALLSCALE);
  UnselectItem();
  spCoin->Disable();
  spNewsPaper->Disable();
  // Cleared last, because the steps above find the slot and its title through it.
  objinhand = -1;
}

void Inventory::UnselectItem() { SlotTitle(objinhand).SetActive(false); }

Sprite Inventory::SlotSprite(int slot) const { return IsSlot(slot) ? spInvObj[slot] : Sprite(); }
Label Inventory::SlotTitle(int slot) const { return IsSlot(slot) ? glIOT[slot] : Label(); }

void Inventory::FollowPointer() {
  const Vec2 pointer = gc_.pointer.mpointer;
  // Both coordinates must be at or below 0. The held sprite is then parked far off the stage.
  const bool over_interface = pointer.x <= 0 && pointer.y <= 0;
  if (objinhand >= 0) HeldSprite()->SetPosVec(over_interface ? Vec2(-1000) : pointer);
}

void Inventory::HoverBar() {
  int hovered = -1;
  for (int slot = 0; slot < VISINVOBJS; ++slot) {
    // The held item's slot is left out, since its sprite may be away with the pointer.
    if (slot != objinhand && ItemInSlot(slot) >= 0 && rcInv(slot).Contains(gc_.pointer.mpointer)) hovered = slot;
  }
  // Acts on a change alone; otherwise the scaling would start afresh on each frame.
  if (hovered == msovioold) return;
  if (msovioold >= 0) {
    SlotSprite(msovioold)->Scale(IOBIGSCALE, IOSMALLSCALE, kHoverTime);
    SlotTitle(msovioold).SetActive(false);
  }
  if (hovered >= 0) {
    // At 1.2 times its size the sprite is 120 wide in a slot of 100 and overlaps its neighbours,
    // so it has to lie above them.
    gc_.stage.alMainFrame->BringToFront(SlotSprite(hovered));
    SlotSprite(hovered)->Scale(IOSMALLSCALE, IOBIGSCALE, kHoverTime);
    SlotTitle(hovered).SetActive(true);
  }
  msovioold = hovered;
}

void Inventory::ScrollTo(int entry) {
  // Entry 9 gives 3, and entry 4 gives 0.
  gc_.progress.invidx = std::max(entry - kLastSlot, 0);
  UpdateInvBar();
}

Sprite Inventory::CreateItemSprite(int item, Vec2 at) const {
  return gc_.gui.Create(gc_.stage.alMainFrame, {fmt::format("inv/IO_{:03}", item), {IOBW, IOBH}, at, PIVOT_C});
}

void Inventory::UpdateInvBar() {
  const Progress& p = gc_.progress;
  const BuiltInGui& gui = gc_.gui;
  const AlbumHandle& album = gc_.stage.alMainFrame;
  // Stands before the album test, so listeners hear of changes even while there is no bar to
  // rebuild.
  gc_.notify._TryNotifyInventoryChange();
  if (!album) return;  // the game is not set up yet

  for (int slot = 0; slot < VISINVOBJS; ++slot) {
    media::SM::DestroySprite(spInvObj[slot]);
    const int item = ItemInSlot(slot);
    if (item < 0) continue;
    const std::string title = strIOT[item].value_or("");
    spInvObj[slot] = CreateItemSprite(item, SlotCentre(slot));
    spInvObj[slot]->SetName(fmt::format("IOB{} {}", slot, title));
    album->SendToBack(spInvObj[slot]);
    glIOT[slot].SetText(title);
  }
  const auto in_hand = [&](std::string_view texture) {
    return gui.Create(album, {.texture = texture, .size = {IOBW, IOBH}, .pivot = PIVOT_C, .shown = false});
  };
  // Unlike the slot sprites, these two are kept from one rebuild to the next and made only when
  // the handle is empty.
  if (!spCoin) spCoin = in_hand("game/Coin");
  if (!spNewsPaper) spNewsPaper = in_hand("game/NewsPaper");
  ShowPageCount();

  // What is sent back last lies hindmost, so the order from the back is the frame, the mask, then
  // the items.
  album->SendToBack(gui.spInvMask);
  album->SendToBack(gui.spMainFrame);
  gui.spInvArrowLeft->SetShown(p.invidx > 0);
  // With ten items the arrow shows at `invidx` 2, where entry 9 is still hidden, and not at 3.
  gui.spInvArrowRight->SetShown(p.invidx + VISINVOBJS < p.numinvobjs);
}

void Inventory::ShowPageCount() {
  const Progress& p = gc_.progress;
  const Label& label = gc_.gui.glNumNews;
  // Without a page the entry is -1 and the slot negative, so the label is hidden by the same test
  // as for a page outside the window.
  const int slot = NewspaperEntry() - p.invidx;
  label.SetActive(!GameController::apiDisableOldGUI && IsSlot(slot));
  if (!label.IsActive()) return;
  label.SetText(fmt::format("{}/{}", p.numnewsinhand, p.newstoplace));
  label.SetScreenRect(gc_.screen.ScaleRect({GetIOX(slot) + 12, 721, 40, 20}));
}

}  // namespace game
