// Hints: the spot of the walkthrough's next step, the way there, or a hidden object.
#pragma once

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
  // Of the arrow while it shows, else of the target.
  Vec2 MarkerPosition() const;

  Sprite spHintDir;
  bool _locationHintActive = false;  // the way to `hintcurloc` is being shown
  int hintcurloc = -1;

 private:
  bool HintStep();
  bool MarkSpot(int step);
  bool ShowWay(int step);
  void ShowTarget(Vec2 spot, int item);

  GameController& gc_;
  Sprite spHintTarget[2];  // two rings that turn against each other
  Vec2 arrow_position_{0}, target_position_{0};
  bool arrow_shown_ = false;
};

}  // namespace game
