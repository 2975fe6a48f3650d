// Fades the logos in and out, one after another.
#include "menus/logo_screens.h"

#include <cmath>

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace menus {

// Runs a list of logos on one timer, fading each in, holding it and fading it out, and then loads
// the main menu. The scene supplies the fade and hold times through a shared base class. The same
// clock decides which logo shows and how opaque it is. A first scene loads the logo scene as soon
// as it is created.
void LogoShow::Bind(Binder& bind) {
  bind.Field("fadeTime", fadeTime);
  bind.Field("logoDuration", logoDuration);
}

void LogoShow::SetAlpha(engine::Image& image, float alpha) {
  if (auto* group = image.object().Get<engine::CanvasGroup>()) {
    group->alpha = alpha;
  } else {
    image.color = {1, 1, 1, alpha};
  }
}

float LogoShow::GetAlpha(const engine::Image& image) {
  const auto* group = image.object().Get<engine::CanvasGroup>();
  return group ? group->alpha : image.color.a;
}

void PublisherLogoScreen::Bind(Binder& bind) {
  LogoShow::Bind(bind);
  bind.Field("LogoObject", LogoObject);
}

void PublisherLogoScreen::OnCreate() { engine::Scenes::Load("LogoScreen"); }

void LogoScreen::Logo::Bind(Binder& bind) {
  bind.Field("image", image);
  bind.Field("bgColor", bgColor);
}

void LogoScreen::Bind(Binder& bind) {
  LogoShow::Bind(bind);
  bind.List("Logo", logos);
  bind.Field("BgObject", BgObject);
}

void LogoScreen::OnCreate() {
  for (const Logo& logo : logos) SetAlpha(*logo.image, 0);
  if (!logos.empty()) BgObject->color = logos.front().bgColor;
}

void LogoScreen::Update() {
  timer += engine::Clock::Delta();
  // Clicks during the empty first second are ignored too, because this return comes before the
  // input test.
  if (timer <= 0) return;
  const float cycle = 2 * fadeTime + logoDuration;
  // With no logos the product is 0, so the scene ends here before anything is divided by the
  // cycle.
  if (engine::Input::ButtonDown(engine::kLeftButton) || timer >= cycle * static_cast<float>(logos.size())) {
    engine::Scenes::Load("MainMenu");
    // Switching itself off keeps Update from asking for the scene again if the load does not take
    // effect at once.
    SetEnabled(false);
    return;
  }
  // With fadeTime 0.5 and logoDuration 2 a cycle lasts 3 seconds, so at timer 7 logo 2 is one
  // second into its turn.
  const auto current = static_cast<std::size_t>(timer / cycle);
  for (std::size_t i = 0; i < logos.size(); ++i) {
    SetAlpha(*logos[i].image, i == current ? AlphaAt(std::fmod(timer, cycle)) : 0);
    if (i == current) BgObject->color = logos[i].bgColor;
  }
}

float LogoScreen::AlphaAt(float seconds) const {
  if (seconds < fadeTime) return seconds / fadeTime;
  const float fadingFor = seconds - fadeTime - logoDuration;
  return fadingFor > 0 ? 1 - fadingFor / fadeTime : 1;
}

}  // namespace menus
