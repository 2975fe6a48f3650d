// The state in which the player looks around and acts.
#pragma once

#include "world/details.h"

namespace game {

class GameController;

class LocationLoop {
 public:
  explicit LocationLoop(GameController& gc) : gc_(gc) {}

  // The handler of SS_NORMAL.
  void FM_Playing_Normal();
  void ForgetHover() { msovld = msovcd = -1; }

  // The detail under the pointer: its row in the location or in the closeup, and its type. Its parameter is `acparam`.
  int msovld = -1, msovcd = -1;
  world::DetailType actype = world::DetailType::None;

 private:
  void Hover();
  bool ServeBack();
  void ServeClick();
  void UseHeldItem();
  void ClickDetail();

  GameController& gc_;
};

}  // namespace game
