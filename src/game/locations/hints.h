// Hints: the spot of the walkthrough's next step, the way there, or a hidden object.
#pragma once

#include <array>

#include "game/stage.h"

namespace game {

class GameController;

class Hints {
 public:
  explicit Hints(GameController& gc) : gc_(gc) {}

  void Init();

  // Nothing is held, no minigame has taken the hint button's place, and the meter is full.
  bool CanGive() const;
  // Answers the pending request, with a hint or a failure.
  void Give();

  // Sets the arrow swinging from `at` by `swing`.
  void ShowArrow(int direction, Vec2 at, Vec2 swing);
  void HideArrow();
  void HideTarget();
  // Of the arrow or the target, whichever was shown last.
  Vec2 MarkerPosition() const { return marker_; }

  Sprite spHintDir;
  bool _locationHintActive = false;  // the way to `hintcurloc` is being shown
  int hintcurloc = -1;

 private:
  bool HintStep();
  bool MarkSpot(int step);
  bool ShowWay(int step);
  void ShowTarget(Vec2 spot, int item);

  GameController& gc_;
  std::array<Sprite, 2> spHintTarget;  // two rings that turn against each other
  Vec2 marker_{0};
};

}  // namespace game
