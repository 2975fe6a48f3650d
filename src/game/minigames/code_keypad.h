// Minigame 14. An eight-digit code opens the library door.
#pragma once

#include <array>
#include <span>

#include "game/minigames/minigame.h"

namespace game {

// Stores the entered digits in mg14_code, with mg14_nextdigit as the count of those that kCheck
// has taken in, and reports them through typed(); Play, Result and OpenDoor lead from the keys to
// the opened door.
class CodeKeypad final : public Minigame {
 public:
  static constexpr int kNumber = 14;

  explicit CodeKeypad(GameController& gc) : Minigame(gc, kNumber) {}

  Vec2 HintSpot() const override { return {554, 330}; }

  // Shared by the drawn keys and the test for the pointer.
  static constexpr Vec2 kKeySize{64, 64};

  // The digits typed so far.
  std::span<const int> typed() const { return std::span(mg14_code).first(mg14_nextdigit); }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;

  void SetDigit(int place, int digit);
  void ClearCode();
  Step OpenDoor(int phase);

  std::array<int, MG::MG14_SOL.size()> mg14_code{};
  int mg14_nextdigit = 0;
  std::array<Sprite, MG::MG14_BUTTONPOS.size()> spMG14_Buttons;
  std::array<Sprite, MG::MG14_SOL.size()> spMG14_Digits;
  Sprite spMG14_Error, spMG14_Glass;
};

}  // namespace game
