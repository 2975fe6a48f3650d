// The scenes that only play and then move on: the story videos, the ending and the credits.
#pragma once

#include "menus/fwd.h"

namespace menus {

// The intro, or a cut-scene. The game then goes on from the save that is installed.
class SubtitleVideo final : public engine::Component {
 public:
  static constexpr float SKIP_TIMEOUT = 2;  // the click that led here must not skip it

  void Bind(Binder& bind) override;
  void OnLoopPointReached();
  void OnSkip();

 private:
  void Start() override;
  void Update() override;

  Handle<engine::VideoPlayer> videoPlayer;
  float skipEnableTimer = 0;
};

// The ending. The game counts as finished from its first frame on.
class Extro final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void OnLoopPointReached() { OnSkip(); }
  void OnSkip();

 private:
  void Start() override;

  Handle<engine::VideoPlayer> videoPlayer;
};

class Credits final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Handle<Object> root;
  float speed = 0;  // canvas units a second, upwards
  float time = 0;   // for which the scene runs
  float timer = 0;
};

}  // namespace menus
