// The more-games and rate buttons.
#include "xsell/buttons.h"

#include <utility>

#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/localization.h"
#include "engine/required.h"
#include "engine/service.h"
#include "engine/ui/image.h"
#include "xsell/more_games_screen.h"

namespace xsell {

using engine::Image;
using engine::Localization;

// Puts the picture for the current language on the object's Image and hides buttons that have no
// target. The base Start notes the name and region of the scene's sprite, by which every later
// reload finds its texture; Update reloads when the language is no longer the one in prevLocale.
// The derived Start methods run the base first and then ask the catalogue whether to stay active.
void XsellBaseButton::Start() {
  const Image& image = engine::Required<Image>(object());
  if (image.sprite) textureName = image.sprite->name();
  spriteRect = image.region;
  ReloadLocalizedTexture();
}

void XsellBaseButton::Update() {
  if (prevLocale != Localization::Language()) ReloadLocalizedTexture();
}

void XsellBaseButton::ReloadLocalizedTexture() {
  // Noted even when no texture is found, so a missing one is not looked up again in every frame;
  // the old sprite then stays.
  prevLocale = Localization::Language();
  if (engine::TexturePtr texture = Xsell::loadTexture(textureName)) {
    auto& image = engine::Required<Image>(object());
    image.sprite = std::move(texture);
    image.region = spriteRect;
  }
}

bool& XsellMoreGamesButton::AutoOpenOnCreate() {
  struct AutoOpen {
    bool pending = false;
  };
  return engine::Service<AutoOpen>().pending;
}

void XsellMoreGamesButton::Bind(engine::Binder& bind) {
  bind.Field("screen", screen_);
  bind.Field("instantiateParent", instantiateParent);
  bind.Handler("OnActivate", this, &XsellMoreGamesButton::OnActivate);
}

void XsellMoreGamesButton::Start() {
  XsellBaseButton::Start();
  if (!Xsell::IsAvailable()) {
    object().SetActive(false);
  } else if (std::exchange(AutoOpenOnCreate(), false)) {
    // The test above has already cleared the flag, so one button uses it up. A button that hides
    // because the catalogue is off leaves it set.
    OnActivate();
  }
}

void XsellMoreGamesButton::OnActivate() {
  auto& screen = engine::Required<XsellMoreGamesScreen>(screen_.Instantiate(instantiateParent.get()));
  // Must be set before the screen's Start, which hands it on to every game button.
  screen.audioSource = object().Get<engine::AudioSource>();
}

void XsellRateGameButton::Bind(engine::Binder& bind) {
  bind.Handler("OnActivate", this, &XsellRateGameButton::OnActivate);
}

void XsellRateGameButton::Start() {
  XsellBaseButton::Start();
  if (!Xsell::getGame(Xsell::GetGameId(), gameInfo) || gameInfo.rateUrl.empty()) object().SetActive(false);
}

}  // namespace xsell
