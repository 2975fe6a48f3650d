// Offers the tutorial, and shows its messages as dialog windows.
#pragma once

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

class BottomUI;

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

// The game's arrows for the inventory, the list and the hint button point at its built-in bar, which is hidden. This
// shows its own image instead, for as long as they are out for its message.
class TutorialPointer final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void LateUpdate() override;

  Handle<game::GameController> game_;
  int message_ = -1;
  Handle<BottomUI> panel_;  // if given, the pointer shows only while that is open, or only while it is folded
  bool whileFolded_ = false;
};

}  // namespace interface
