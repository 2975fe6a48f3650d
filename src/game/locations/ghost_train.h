// The frights along the ghost train.
#pragma once

namespace game {

class GameController;

class GhostTrain {
 public:
  explicit GhostTrain(GameController& gc) : gc_(gc) {}

  void Restart() { tofphase = 0; }
  // One SS_NORMAL frame; nothing happens in other places.
  void DoTunnelOfFear();

 private:
  void HauntCrypt();
  void HauntGallery();
  bool Elapsed();
  void Next(float wait);
  void MoveGhost(int from, int to, bool vanish = false) const;

  GameController& gc_;
  int tofphase = 0;
  float toftimer = 1;
  bool sword = false;  // the ghost holds it this time
};

}  // namespace game
