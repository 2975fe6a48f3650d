// Tells the game where on its picture the player points.
#include "interface/pointer/game_input_controller.h"

#include <utility>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "bridge/input_mode_controller.h"
#include "bridge/input_wrapper.h"
#include "engine/binder.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/ui/event_system.h"
#include "interface/design_space.h"
#include "interface/inventory/held_item.h"

namespace interface {

using bridge::InputModeController;
using bridge::InputWrapper;

void GameInputController::Bind(Binder& bind) {
  bind.Field("raycastCamera", raycastCamera);
  bind.Field("selectedInventoryItemObject", selectedInventoryItemObject);
  bind.Field("selectedItemController", selectedItemController);
}

void GameInputController::FixedUpdate() {
  const bool dragging = InputModeController::IsTouch() && selectedInventoryItemObject->activeSelf();
  const Vec2 screen =
      dragging ? Vec2(selectedItemController->GetSelectedItemScreenPosition()) : InputWrapper::GetMousePosition();
  const auto hit = raycastCamera->Raycast(screen);
  if (!hit) {
    // Beside the picture nothing is pointed at; keeping the last hit would let a tap there click that spot again.
    pos = {-1, -1, 0};
  } else if (&hit.collider->object() == &object()) {
    const Vec2 onQuad = object().toWorld().Inverse()(hit.point);
    pos = {onQuad.x * kDesignSize.x, (1 - onQuad.y) * kDesignSize.y, 0};
  }
}

bool GameInputController::IsPointerOverGame() {
  if (!InputModeController::IsTouch()) return !engine::EventSystem::IsPointerOverUi();

  const int touches = InputWrapper::GetTouchCount();
  const bool began = std::exchange(prevTouchCount, touches) == 0;
  if (touches == 0) {
    if (touchCursorTimeout <= 0) return false;
    touchCursorTimeout -= engine::Clock::Delta();
    return true;
  }
  if (touches > 1) return false;

  const bool overUi = bridge::Global::IsPointerOverUI();
  if (began) touchDownOverUi = overUi;
  // What is left over from an earlier touch must not let a tap on a button through to the game.
  touchCursorTimeout = touchDownOverUi ? 0 : TOUCH_CURSOR_TIMEOUT;
  return !touchDownOverUi && !overUi;
}

bool GameInputController::GetInGameCursorPosition(Vec3& pt, float, float) {
  pt = !engine::EventSystem::Exists() || IsPointerOverGame() ? pos : Vec3(-1, -1, 0);
  return true;
}

void GameInputController::OnNotifyMessage(std::string_view message) {
  if (message == bridge::NOTIFY_TOUCH_ITEM_DRAG_MODE) touchDownOverUi = false;
}

}  // namespace interface
