// Tells the game where on its picture the player points.
#pragma once

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

class SelectedInventoryItemController;

// Sits on the game quad, a collider that covers the design space with its y running up.
class GameInputController final : public bridge::BaseGameListener {
 public:
  // How long the pointer stays where a finger lifted, so that the click, which comes on release, lands there.
  static constexpr float TOUCH_CURSOR_TIMEOUT = 0.5F;

  void Bind(Binder& bind) override;

  // Always answers; the point is (-1, -1) while the pointer is not over the game.
  bool GetInGameCursorPosition(Vec3& pt, float maxW, float maxH) override;
  void OnNotifyMessage(std::string_view message) override;
  // Each call advances the bookkeeping of the touch.
  bool IsPointerOverGame();

 private:
  void FixedUpdate() override;

  Handle<engine::Camera> raycastCamera;
  Handle<Object> selectedInventoryItemObject;
  Handle<SelectedInventoryItemController> selectedItemController;
  Vec3 pos{0};
  int prevTouchCount = 0;
  bool touchDownOverUi = false;
  float touchCursorTimeout = 0;
};

}  // namespace interface
