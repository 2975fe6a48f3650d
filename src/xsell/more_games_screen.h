// The screen that shows this game's logo and a button for each of the maker's other games.
#pragma once

#include "engine/scenes.h"
#include "xsell/xsell.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
}  // namespace engine

namespace xsell {

class XsellGameButton final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override;

  void LoadGame(const Xsell::GameInfo& info);
  void OnActivate();

  engine::Handle<engine::AudioSource> audioSource;  // the click

 private:
  engine::Handle<engine::Image> image;
  Xsell::GameInfo gameInfo;
};

// Its animator opens on the trigger "Init", closes on "Close" and then calls DestroySelfFromAnimation.
class XsellMoreGamesScreen final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override;

  void OnClose();
  void OnCloseSilent();
  void DestroySelfFromAnimation() { object().Destroy(); }

  engine::Handle<engine::AudioSource> audioSource;  // the click, lent by the button that opened the screen

 private:
  void Start() override;

  engine::Handle<engine::Object> gameButtonRoot;
  engine::Template gameButton_;
  engine::Handle<engine::Image> gameLogo;
  engine::Handle<engine::Animator> animator;
};

}  // namespace xsell
