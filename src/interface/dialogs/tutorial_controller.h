// Offers the tutorial, and shows its messages as dialog windows.
#pragma once

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

class TutorialController final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  bool OnTutorialPrompted() override;
  bool ShowTutorialMessage(int messageId) override;
  void OnYes();
  void OnNo();

 private:
  engine::Template prompt_;
  engine::Template message_;
  Handle<bridge::IGameAPI> game;
  Handle<Object> dialogParent;
};

}  // namespace interface
