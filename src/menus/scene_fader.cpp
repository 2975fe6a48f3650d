// Fading a menu in and out.
#include "menus/scene_fader.h"

#include <algorithm>
#include <utility>

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/ui/image.h"

namespace menus {

void SceneFader::Bind(Binder& bind) { bind.Field("Fader", Fader); }

void SceneFader::FadeIn() { Fader->object().SetActive(true); }

void SceneFader::SwitchToScene(std::string name) {
  if (fadeoutSceneName.empty()) Fader->color = {0, 0, 0, 0};  // a second request lets the fade go on
  fadeoutSceneName = std::move(name);
  Fader->raycastTarget = true;
  Fader->object().SetActive(true);
}

void SceneFader::Step() {
  if (!Fader || !Fader->object().activeSelf()) return;
  const float seconds = engine::Clock::Delta();
  float& alpha = Fader->color.a;
  if (faderInitialTimeout > 0) {
    faderInitialTimeout -= seconds;
  } else if (fadeoutSceneName.empty()) {
    alpha -= FADE_SPEED * seconds;
    if (alpha <= 0) Fader->object().SetActive(false);
  } else if (alpha < 1) {
    alpha = std::min(alpha + FADE_SPEED * seconds, 1.F);
  } else {
    engine::Scenes::Load(std::exchange(fadeoutSceneName, ""));  // should that fail, the veil lifts again
    Fader->raycastTarget = false;
  }
}

}  // namespace menus
