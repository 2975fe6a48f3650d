// The built-in interface's help sheet of a minigame, with the buttons that open and close it.
#pragma once

#include "media/sprite.h"

namespace game {

class GameController;

// The touch interface has a help button of its own, so the button that opens this sheet is hidden for good.
class InfoSheet {
 public:
  explicit InfoSheet(GameController& gc) : gc_(gc) {}

  void Build(int mg, bool solvable);
  // True when one of the buttons was clicked.
  bool Update();
  void OfferButton(float fade_seconds);
  void Hide();
  void Free();
  bool IsOpen() const { return spMGInfo->isEnabled(); }

 private:
  bool Pressed(media::Sprite button);
  void SetOpen(bool open);

  GameController& gc_;
  media::Sprite spMGInfo, spbtnMGInfo, spbtnMGInfoClose;
};

}  // namespace game
