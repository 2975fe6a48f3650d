// Plays the minigame of the current location with a player's hands, from whatever state its board is in.
#pragma once

#include "engine/geometry.h"
#include "harness/hands.h"
#include "support/app.h"

namespace game {
class GameController;
}

namespace harness {

// It reads the game's state to decide, but acts only through Hands. The minigame has to be playable, a coin apart, and
// the picture not zoomed in. What cannot be done throws std::runtime_error, saying why.
class MinigamePlayer {
 public:
  explicit MinigamePlayer(support::App& app) : app_(app), hands_(app) {}

  // These two return when the win has been played out and the location loop is back.
  void Solve();
  // Waits for the skip meter, starting a round first where it needs one. The carousel has no skip and is solved.
  void Skip();

  // One move towards the solution and its result: a click, an answer, or a whole round at the fair.
  void Move();
  // Pays the coin or presses the start button, unless a round is running.
  void StartRound();

  // Runs until the player may act, dismissing any dialog that comes up.
  void Settle();

 private:
  void Click(engine::Vec2 design);
  void PayCoin(int detail);
  bool IsOver(int mg) const;

  void HitMoles();
  void WorkCrane();
  void ShootTargets();
  void ChooseCoffee();
  void UseMicroscope();
  void AnswerQuestion();

  support::App& app_;
  Hands hands_;
};

}  // namespace harness
