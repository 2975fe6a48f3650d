// The items that the player carries, the one that is held, and the built-in bar's window of seven slots onto them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/built_in_gui.h"
#include "game/progress.h"
#include "game/stage.h"
#include "world/items.h"

namespace game {

class GameController;

inline constexpr int VISINVOBJS = 7;
inline constexpr float IOBW = 100, IOBH = 120;    // a slot's size
inline constexpr float IOB0X = 212, IOB0Y = 681;  // the centre of slot 0
inline constexpr float IOSMALLSCALE = 1, IOBIGSCALE = 1.2f;

// The pages that are carried share one entry.
constexpr bool _IsInventoryItemNewspaper(int itemId) {
  return itemId >= world::Item::Clipping1 && itemId <= world::Item::Clipping6;
}

class Inventory {
 public:
  explicit Inventory(GameController& gc) : gc_(gc) {}

  void ReadTitles();
  void Init();
  void Free();

  // An item that is carried already, or a 65th, is refused with a warning.
  void AddInvObj(int objind);
  // Only puts the item into the first empty entry; false when there is none.
  bool Append(int item);
  // Leaves `objinhand` alone.
  void RemoveInvObj(int objind);
  bool InvObjPresent(int objind) const { return InvObjInd(objind) >= 0; }
  // The item's entry, and its slot in the window; -1 when it has none.
  int InvObjInd(int objind) const;
  int VisInvObjInd(int objind) const;
  // The entry that the newspaper pages share, or -1.
  int NewspaperEntry() const;

  // Takes the item into the hand, scrolling the window to it.
  bool Select(int item);
  // -1 when the hand is empty.
  int HeldItem() const;
  // Puts the held item back.
  void DropInvObj();
  // Hides its title only.
  void UnselectItem();
  // The built-in bar's share of an SS_NORMAL frame.
  void FollowPointer();
  void HoverBar();

  // Rebuilds the bar and tells the listeners if the contents changed.
  void UpdateInvBar();
  // Makes the entry the window's last, or as near as the front allows.
  void ScrollTo(int entry);
  // The bar's sprite of an item, not yet in a slot.
  Sprite CreateItemSprite(int item, Vec2 at) const;
  // Slides the slots from `first` to `last` into place from `offset` to the right.
  void SlideSlots(int first, int last, float offset, float duration) const;

  static float GetIOX(int ioind) { return IOB0X + IOBW * static_cast<float>(ioind); }
  static float GetIOY(int /*ioind*/) { return IOB0Y; }
  static Vec2 SlotCentre(int slot) { return {GetIOX(slot), GetIOY(slot)}; }
  static engine::Rect rcInv(int slot) { return {GetIOX(slot) - IOBW / 2, IOB0Y - IOBH / 2, IOBW, IOBH}; }
  // Empty for a slot outside the window.
  Sprite SlotSprite(int slot) const;
  Label SlotTitle(int slot) const;

  int objinhand = -1;          // the held item's slot in the window
  int msovioold = -1;          // the slot that the pointer was over
  Sprite spCoin, spNewsPaper;  // what the hand shows in place of those items' slot sprites

 private:
  int ItemInSlot(int slot) const;
  Sprite HeldSprite() const;
  void ShowPageCount();

  GameController& gc_;
  std::array<Sprite, VISINVOBJS> spInvObj;
  std::array<Label, VISINVOBJS> glIOT;
  std::array<std::optional<std::string>, NUMOBJS> strIOT;
};

}  // namespace game
