// Taking an item: it leaves the view, flies to the bar, and changes the world.
#pragma once

#include "game/stage.h"

namespace game {

class GameController;

class Taking {
 public:
  explicit Taking(GameController& gc) : gc_(gc) {}

  // The handler of SS_TAKEOBJECT; the item is `acparam`.
  void FM_Playing_TakeObject();

 private:
  void Lift(int item);
  void Launch(int item);
  void ScrollOneSlot();
  void Stow(int item);
  bool NeedsEntry(int item) const;
  bool BarIsFull() const;

  GameController& gc_;
  int objinvpos = -1;     // the slot that the picture flies to
  Vec2 objsrc{0};         // and where from
  float movedur = 0.01f;  // of one step of scrolling
  Sprite spInvObjTemp;    // the flying picture
  Sprite spIOTmp;         // the one that scrolls out of the bar
};

}  // namespace game
