// Minigame 13. Five questions, each answered with a number of one or two digits.
#pragma once

#include <string_view>

#include "game/minigames/minigame.h"

namespace game {

class QuizTerminal final : public Minigame {
 public:
  static constexpr int kNumber = 13;

  explicit QuizTerminal(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {860, 500}; }

  enum class Stage { Greeting, FirstDigit, SecondDigit, TwoDigits, Wrong, Right, Passed };
  // Rows of MG13_KEYDETS after the ten digits.
  enum Key { kEnter = 10, kDelete };

  Stage stage() const { return mg13_phase; }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;

  bool HandleKeys();
  bool Accepts(int key) const;
  void Type(int key);
  void Enter(Stage stage);
  void CheckAnswer();
  void ShowQuestion();
  void ShowScreen(std::string_view texture, Vec2 at = {250, 2});

  Stage mg13_phase = Stage::Greeting;
  float timer_ = 0;
  int mg13_leftnumber = -1, mg13_rightnumber = -1;
  Sprite spMG13_BG, spMG13_LeftCursor, spMG13_RightCursor, spMG13_LeftNumber, spMG13_RightNumber;
};

}  // namespace game
