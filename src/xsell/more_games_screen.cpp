// Fills the more-games screen from the catalogue.
#include "xsell/more_games_screen.h"

#include "engine/animator.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/required.h"
#include "engine/ui/image.h"

namespace xsell {
namespace {

// An image without a picture would be a blank rectangle.
void Show(const Xsell::Picture& picture, engine::Image& image) {
  image.sprite = picture.texture;
  image.region = picture.region;
  // Set in both directions, so an image that was off comes back on when it gets a picture.
  image.SetEnabled(picture.texture != nullptr);
}

}  // namespace

void XsellGameButton::Bind(engine::Binder& bind) {
  bind.Field("image", image);
  bind.Handler("OnActivate", this, &XsellGameButton::OnActivate);
}

void XsellGameButton::LoadGame(const Xsell::GameInfo& info) {
  // Kept as a copy, because OnActivate needs the link long after the caller's loop has moved on.
  gameInfo = info;
  Show(Xsell::LoadGameThumbnail(info.gameId), *image);
}

void XsellGameButton::OnActivate() {
  if (audioSource) audioSource->Play();
  engine::Application::Current().OpenLink(gameInfo.url);
}

void XsellMoreGamesScreen::Bind(engine::Binder& bind) {
  bind.Field("gameButtonRoot", gameButtonRoot);
  bind.Field("gameButton", gameButton_);
  bind.Field("gameLogo", gameLogo);
  bind.Field("animator", animator);
  bind.Handler("OnClose", this, &XsellMoreGamesScreen::OnClose);
  bind.Handler("OnCloseSilent", this, &XsellMoreGamesScreen::OnCloseSilent);
  bind.Handler("DestroySelfFromAnimation", this, &XsellMoreGamesScreen::DestroySelfFromAnimation);
}

void XsellMoreGamesScreen::Start() {
  // Triggered before the catalogue is asked, so the screen opens, and can be closed, even when
  // there is nothing to list.
  animator->SetTrigger("Init");
  Xsell::GameInfo own;
  // Also fails while the catalogue is off, since no game is found then. The screen stays without
  // logo and buttons.
  if (!Xsell::getGame(Xsell::GetGameId(), own)) {
    gameLogo->SetEnabled(false);
    return;
  }
  Show(Xsell::LoadGameIcon(own.gameId), *gameLogo);
  for (const Xsell::GameInfo& game : Xsell::getGames()) {
    // getGames includes this game. The others keep its order, so the ids from the priority file
    // come first.
    if (game.gameId == own.gameId) continue;
    auto& button = engine::Required<XsellGameButton>(gameButton_.Instantiate(gameButtonRoot.get()));
    button.LoadGame(game);
    // Copied once, here, so the opener must have set the screen's own handle before Start runs.
    button.audioSource = audioSource;
  }
}

void XsellMoreGamesScreen::OnClose() {
  if (audioSource) audioSource->Play();
  // This only starts the closing animation; the object lives until the animation calls
  // DestroySelfFromAnimation.
  OnCloseSilent();
}

void XsellMoreGamesScreen::OnCloseSilent() { animator->SetTrigger("Close"); }

}  // namespace xsell
