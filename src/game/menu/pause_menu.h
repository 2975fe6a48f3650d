// The controller's own pause menu and its options page. The interface's in-game menu has taken their place.
#pragma once

#include "game/menu/controls.h"

namespace game {

class PauseMenu {
 public:
  explicit PauseMenu(GameController& gc) : gc_(gc) {}

  void Init();
  // The handlers of SS_GP and SS_IGO.
  void FM_Playing_GP();
  void FM_Playing_IGO();

 private:
  void Open();
  void Choose();
  void Resume();
  void Fade(float from, float to, media::SAEB menu_end, media::SAEB black_end);

  GameController& gc_;
  VolumeSliders sliders_{gc_};
  Sprite spGPBG, spGP_cont, spGP_opt, spGP_mmsave;
  Sprite spIGOBG, spIGOBack, spFS, spFSOnOff;
  bool tmsgenabled = false;  // the tutorial's panel was showing
};

}  // namespace game
