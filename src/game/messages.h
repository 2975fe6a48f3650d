// Remarks, which go by themselves, and lines of dialogue, which stay until they are cleared.
#pragma once

#include <vector>

#include "game/built_in_gui.h"

namespace game {

class GameController;

class Messages {
 public:
  static constexpr int MSGSFXBASE = 1000;  // message n is spoken by this effect plus n
  static constexpr float MSGMINDUR = 4;
  static constexpr float MSGDURPERCHAR = 0.06f;
  static constexpr float MSGFADEDUR = 0.7f;
  static constexpr int NUMWRONGUSEMSGS = 5;

  explicit Messages(GameController& gc) : gc_(gc) {}

  // Shows the text "msg<msgind>" in place of the current one. `Diru` is the second speaker; a negative duration
  // follows from the text's length.
  void ShowMsg(int msgind, bool dialog = false, bool Diru = false, float dur = -1);
  void ClearMsg();
  // One frame of a remark's time.
  void UpdateMsg();
  // One of the remarks for an item that does not work there, with its sound.
  void ShowWrongUse();

  int curmsg = -1;
  float msgdur = 0;  // seconds left
  bool ismsgdialog = false;
  bool curmsgisDiru = false;

 private:
  // Answers the text's length.
  int LayOut(int msgind);

  GameController& gc_;
  std::vector<Label> glMsg;
};

}  // namespace game
