// A developer's tool that plays the walkthrough without waiting for anything.
#pragma once

namespace game {

class GameController;

class AutoSolver {
 public:
  explicit AutoSolver(GameController& gc) : gc_(gc) {}

  // Called in SS_NORMAL. Does one thing towards the first open step: goes to its location, opens its closeup, or
  // performs it.
  void PerformNextAction();
  // Has the location loop do so in every frame, up to the next milestone of the story.
  void FastForward();
  // The location loop's turn; true when it acted.
  bool Update();

  bool fastforward = false;

 private:
  void Click(int detail);
  void Use(int item, int detail);

  GameController& gc_;
  int ffstopat = -1;
};

}  // namespace game
