// The closeup panel, which grows out of a point of the location and has images and details of its own.
#pragma once

#include <vector>

#include "game/stage.h"

namespace game {

class GameController;

class Closeup {
 public:
  explicit Closeup(GameController& gc) : gc_(gc) {}

  // Opens `curclup`.
  void OpenClUp();
  void Open(int closeup);
  // Does nothing when none is open.
  void CloseClUp();
  // The cash machine keeps the player until its card and notes are taken: when it does, says so and answers true.
  bool RefusesToClose();

  // Switch an image and record it in `cimgshow`; nothing at all happens for an image of another closeup.
  void ShowCImg(int cimgind) { SetCImg(cimgind, true); }
  void RemoveCImg(int cimgind) { SetCImg(cimgind, false); }
  // The sprite of a row of CLUPIMGS; empty for an image of another closeup.
  Sprite CImg(int cimgind) const;

  bool MPointerInCDet(int cdetind) const;
  // The first shown detail that holds the pointer, or -1.
  int DetailUnderPointer() const;
  // The mean of a detail's vertices, in design coordinates.
  Vec2 DetailCentre(int cdetind) const;

  // The table rows of the closeup opened last, in order.
  std::vector<int> curclupimgidx, curclupdetidx;

  Sprite spCBG;
  Vec2 curclupUL{0};      // the open panel's upper-left corner
  engine::Rect rcClUpBG;  // a click outside closes the panel

 private:
  void SetCImg(int cimgind, bool shown);
  void ResumeBrushes();
  void Grow(Sprite sprite, Vec2 offset) const;
  void Shrink(Sprite sprite, Vec2 offset) const;

  GameController& gc_;
  std::vector<Sprite> spCImg;  // beside curclupimgidx
};

}  // namespace game
