// The hint meter and each minigame's skip meter, which fill while the player plays.
#pragma once

namespace game {

class GameController;

class Meters {
 public:
  static constexpr float SKIPFILLSPEED = 1.f / 90;

  explicit Meters(GameController& gc) : gc_(gc) {}

  // One frame of filling.
  void UpdateHint();
  void UpdateSkip(int mg);

  // Tells the listeners if that is a change.
  void _SetHintLevel(float level);
  // Empties the hint meter, to fill again at that speed.
  void SpendHint(float fill_speed);

  // Shows and announces the minigame's level.
  void SetSkipMeter(int mg);
  void EnableSkip();
  void DisableSkip();

 private:
  float FillTime() const;

  GameController& gc_;
};

}  // namespace game
