// The phone that rings and shows a text message.
#pragma once

#include "game/stage.h"

namespace game {

class GameController;

class Phone {
 public:
  explicit Phone(GameController& gc) : gc_(gc) {}

  // Enters SS_SMS with message 0 or 1.
  void Ring(int message);
  void FM_Playing_SMS();

 private:
  void Raise();
  void Lower();

  GameController& gc_;
  int sms = 0;
  Sprite spPhone, spSMS;
};

}  // namespace game
