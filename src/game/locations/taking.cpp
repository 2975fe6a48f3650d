// The sequence of taking an item.
#include "game/locations/taking.h"

#include <algorithm>

#include "game/game_controller.h"
#include "game/locations/takes.h"

namespace game {
namespace {

using media::SM;

// A take runs through kBegin, kLift, kLaunch and kStow, at most one phase per call. If the bar
// lacks room, Launch diverts to kScroll and kScrolling, which alternate until it has some. kPause
// and kLeave follow only when SettleItem answers true; no line here sets kLeave, so Wait has to
// step the phase on.
enum Phase { kBegin, kLift, kLaunch, kScroll, kScrolling, kStow, kPause, kLeave };

constexpr int kLastSlot = VISINVOBJS - 1;

}  // namespace

void Taking::FM_Playing_TakeObject() {
  const int item = gc_.acparam;
  gc_.meters.UpdateHint();
  gc_.dosave = true;
  switch (gc_.phase) {
    case kBegin:
      gc_.hints.HideTarget();
      gc_.phase = kLift;
      // A negative parameter is an action: -12 starts action 12. The phase is set first, so a
      // phase that StartAction sets is kept.
      if (item < 0) gc_.StartAction(-item);
      break;
    case kLift:
      Lift(item);
      break;
    case kLaunch:
      // Set before Launch, which may replace it with kScroll. Skipping leaves out both the flight
      // and the scrolling.
      gc_.phase = kStow;
      if (!gc_.skipping) Launch(item);
      break;
    case kScroll:
      ScrollOneSlot();
      gc_.phase = kScrolling;
      break;
    case kScrolling:
      if (spIOTmp->m_Moving) break;
      SM::DestroySprite(spIOTmp);
      gc_.phase = BarIsFull() ? kScroll : kStow;
      break;
    case kStow:
      if (!gc_.stage.alMainFrame->HasMovingSprites()) Stow(item);
      break;
    case kPause:
      gc_.Wait(0.5f);
      break;
    default:
      if (gc_.WaitIsOver() || gc_.skipping) LeaveWithItem(gc_, item);
  }
}

bool Taking::NeedsEntry(int item) const {
  return !_IsInventoryItemNewspaper(item) || gc_.inventory.NewspaperEntry() < 0;
}

bool Taking::BarIsFull() const { return gc_.progress.numinvobjs - gc_.progress.invidx > kLastSlot; }

void Taking::Lift(int item) {
  const Progress& p = gc_.progress;
  if (item == world::Item::Clipping5 && p.ldetshow[114]) {  // it is caught in the wheel until that is oiled
    gc_.cursor.SetPointer(kCursorPlain);
    gc_.messages.ShowMsg(66);
    gc_.ss = SS_NORMAL;
    return;
  }
  gc_.cursor.SetPointer(kCursorBusy);
  int entry = p.numinvobjs;
  if (!NeedsEntry(item)) {
    entry = gc_.inventory.NewspaperEntry();
    gc_.inventory.ScrollTo(entry);
  }
  // With kLastSlot at 7, say, 12 entries and invidx 3, slot 9 is cut to 7, and two scrolls make
  // room there.
  objinvpos = std::min(entry - p.invidx, kLastSlot);
  objsrc = LiftItem(gc_, item);
  gc_.phase = kLaunch;
}

void Taking::Launch(int item) {
  const Progress& p = gc_.progress;
  SM::DestroySprite(spInvObjTemp);
  spInvObjTemp = gc_.inventory.CreateItemSprite(item, objsrc);
  spInvObjTemp->Move(objsrc, Inventory::SlotCentre(objinvpos), GameController::apiDisableOldGUI ? 0.01f : 1);
  gc_.stage.alMainFrame->BringToFront(gc_.gui.spInvMask);
  if (!NeedsEntry(item) || !BarIsFull()) return;
  // The divisor is the number of scrolls needed: five take 0.2 seconds each, as long in all as the
  // flight; one to three are held to 0.3.
  movedur = std::min(1 / static_cast<float>(p.numinvobjs - p.invidx - kLastSlot), 0.3f);
  gc_.phase = kScroll;
}

void Taking::ScrollOneSlot() {
  Progress& p = gc_.progress;
  const AlbumHandle& album = gc_.stage.alMainFrame;
  ++p.invidx;
  gc_.inventory.UpdateInvBar();
  spIOTmp = gc_.inventory.CreateItemSprite(p.Inv[p.invidx - 1], Inventory::SlotCentre(0));
  spIOTmp->Move(Inventory::SlotCentre(0), Inventory::SlotCentre(-1), movedur);
  // The frame is sent back after the leaving picture, so it ends up behind it.
  album->SendToBack(spIOTmp);
  album->SendToBack(gc_.gui.spMainFrame);
  album->BringToFront(gc_.gui.spInvMask);
  gc_.inventory.SlideSlots(0, kLastSlot, IOBW, movedur);
}

void Taking::Stow(int item) {
  if (NeedsEntry(item)) gc_.inventory.AddInvObj(item);
  SM::DestroySprite(spInvObjTemp);
  gc_.ss = SS_NORMAL;
  // The state is already normal, so one that SettleItem sets stands unless it answers true.
  if (SettleItem(gc_, item)) gc_.Enter(SS_TAKEOBJECT, kPause);
}

}  // namespace game
