// The black veil through which a menu appears and leaves.
#pragma once

#include <string>

#include "menus/fwd.h"

namespace menus {

class SceneFader {
 public:
  static constexpr float FADE_SPEED = 2;  // alpha a second

  // Gives its owner the scene field "Fader", a full-screen Image.
  void Bind(Binder& bind);

  // The veil lifts from the alpha that the scene gave it.
  void FadeIn();
  // The veil falls, keeping the pointer off the menu, and then the scene is loaded.
  void SwitchToScene(std::string name);
  // Once a frame.
  void Step();

 private:
  Handle<engine::Image> Fader;
  std::string fadeoutSceneName;
  float faderInitialTimeout = 0.7F;  // the veil's first movement waits this long
};

}  // namespace menus
