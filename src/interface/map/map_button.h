// The button that opens the map of the present chapter. It also opens it for a hint that points far away.
#pragma once

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

class NavigationMap;

class MapButton final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  // None while the game is busy.
  NavigationMap* _OnActivate();
  void OnActivate() { _OnActivate(); }
  bool isEnabled() const;
  void enableButton();
  void disableButton();

  void OnSwitchedToRegularLocation(int locationIndex) override;
  void OnHintActivated(bool discharged, float targetX, float targetY, int itemId) override;

 private:
  void Update() override;

  engine::Template firstChapter_, secondChapter_;
  Handle<Object> parent;
  Handle<game::GameController> game;
  Handle<engine::Animator> animator;
};

}  // namespace interface
