// Zoom and pan.
#include "interface/pointer/zoom_controller.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "bridge/input_mode_controller.h"
#include "bridge/input_wrapper.h"
#include "engine/binder.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/screen.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_window.h"

namespace interface {

using bridge::Global;
using bridge::InputWrapper;
using engine::Clock;
using engine::Screen;

void ZoomController::Bind(Binder& bind) {
  bind.Field("game", game);
  bind.Field("cam", cam);
  bind.Field("bottomUI", bottomUI);
  bind.Field("camCenterX", camCenterX);
  bind.Field("camCenterY", camCenterY);
  bind.Field("camDefaultSize", camDefaultSize);
  bind.Field("maxZoom", maxZoom);
  bind.Field("zoomMoveFactorX", zoomMoveFactorX);
  bind.Field("zoomMoveFactorY", zoomMoveFactorY);
  bind.Field("cameraSkewYFactor", cameraSkewYFactor);
  bind.Field("panningFactorX", panningFactorX);
  bind.Field("panningFactorY", panningFactorY);
  bind.Field("panMaxXFactor", panMaxXFactor);
  bind.Field("panMaxYUpFactor", panMaxYUpFactor);
  bind.Field("panMaxYDownFactor", panMaxYDownFactor);
  bind.Field("mouseEdgePanSize", mouseEdgePanSize);
  bind.Field("mouseEdgePanSpeed", mouseEdgePanSpeed);
  bind.Field("touchZoomFactor", touchZoomFactor);
}

void ZoomController::OnCreate() {
  // The depth comes from the scene and is kept, since PlaceCamera writes it back with each move.
  origin = {camCenterX, camCenterY, cam->object().localPosition().z};
  // A smaller size means a closer view: a default of 540 with a maxZoom of 2 allows sizes down to
  // 270.
  camMinSize = camDefaultSize / maxZoom;
}

bool ZoomController::OnTutorialPrompted() {
  zoomOut(false);
  return false;
}

bool ZoomController::ShowTutorialMessage(int) { return OnTutorialPrompted(); }

// The instant form also ends a running animation, because the size then equals the default. The
// other form only raises the flag, and Update does the zooming frame by frame; at full size it
// does nothing.
void ZoomController::zoomOut(bool instant) {
  if (instant) {
    PlaceCamera(origin);
    cam->size = camDefaultSize;
  }
  zoomOutAnimationActive = cam->size != camDefaultSize;
}

void ZoomController::Update() {
  if (!game) return;
  // Taken before Zoom changes the size, so panning starts one frame after zooming in at the
  // earliest.
  const bool wasZoomed = cam->size != camDefaultSize;
  const float request = ReadZoomRequest();
  // While the animation runs it replaces the player's request. Its amount is negative, which makes
  // the camera's size grow.
  Zoom(zoomOutAnimationActive ? -ZOOM_OUT_ANI_SPEED * Clock::Delta() : request);

  if (!wasZoomed || zoomOutAnimationActive) {
    panningActive = false;
    return;
  }
  UpdatePanning();
  // Leaving the normal state starts the animation, which takes effect from the next frame.
  if (!game->IsGameStateNormal()) zoomOut(false);
}

float ZoomController::ReadZoomRequest() {
  // Over the interface the wheel scrolls the inventory or the map instead.
  const bool wheelZooms = game->IsGameStateNormal() && !Global::IsPointerOverUI();
  float request = wheelZooms ? InputWrapper::GetMouseScrollDelta().y : 0;

  const auto& touches = InputWrapper::GetTouches();
  if (touches.size() == 2 && !BaseDialogWindow::IsAnyDialogActive()) {
    const float spread = glm::length((touches[0].position - touches[1].position) / Screen::Size()) * touchZoomFactor;
    // The first frame of a pinch has nothing to compare with and only records the spread. If the
    // spread then goes from 0.30 to 0.35, the request is 0.05, or a camera size of 5 after scaling
    // at normal time scale.
    if (prevTouchZoomDiff >= 0) request = spread - prevTouchZoomDiff;
    prevTouchZoomDiff = spread;
  } else {
    // Forgets the old spread, so that the next pinch does not begin with a jump.
    prevTouchZoomDiff = -1;
  }
  return request * Clock::TimeScale() * SCROLL_WHEEL_SCALE;
}

void ZoomController::Zoom(float amount) {
  if (amount == 0) return;
  const float before = cam->size;
  cam->size = std::clamp(before - amount, camMinSize, camDefaultSize);
  // Reaching the full size goes through zoomOut, which centres the camera exactly and ends the
  // animation. It also keeps the division below from meeting a zero.
  if (cam->size == camDefaultSize) return zoomOut(true);

  // The change after clamping, not the one asked for: at the closest zoom it is 0 and the camera
  // stops drifting towards the pointer.
  const float step = std::abs(cam->size - before);
  // Zooming in moves towards the focus, zooming out towards the origin. With a default of 540,
  // going from 400 to 435 covers 35 of the remaining 140, so the camera moves a quarter of its way
  // back.
  if (amount > 0) {
    PlaceCamera(CameraPosition() + GetZoomOffset() * step * Vec2(zoomMoveFactorX, zoomMoveFactorY));
  } else {
    // The camera arrives at the centre just as it reaches its full size.
    PlaceCamera(glm::mix(CameraPosition(), Vec2(origin), std::clamp(step / (camDefaultSize - before), 0.F, 1.F)));
  }
}

Vec2 ZoomController::GetZoomOffset() const {
  const auto& touches = InputWrapper::GetTouches();
  const Vec2 focus =
      touches.size() == 2 ? (touches[0].position + touches[1].position) / 2.F : InputWrapper::GetMousePosition();
  const Vec2 fraction = focus / Screen::Size();
  // Measures y from the top of the screen, where the camera's viewport lies. With a viewport
  // height of 0.8, a y of 1 gives 0.5, 0.6 gives 0 and 0.2, the lower edge of the picture, gives
  // -0.5.
  return {fraction.x - 0.5F, 0.5F - (1 - fraction.y) / cam->viewport.height};
}

Vec2 ZoomController::GetMousePanPosition() { return InputWrapper::GetMousePosition() / Screen::Size(); }

void ZoomController::UpdatePanning() {
  const bool held = InputWrapper::GetMouseButton(engine::kLeftButton, true) && InputWrapper::GetTouchCount() < 2;
  if (!held) {
    // With no button held, the screen's edges may still move the camera.
    if (!HandleEdgeZoom()) panningActive = false;
  } else if (!panningActive) {
    if (!Global::IsPointerOverUI()) {
      panLastPosition = GetMousePanPosition();
      panningActive = true;
      cumulativePanningDistance = 0;
    }
  } else if (InputWrapper::IsMouseDownCancelled()) {
    // panLastPosition stays at the point of the press until the press counts as cancelled, so the
    // first step makes up for the whole movement so far.
    const Vec2 delta = GetMousePanPosition() - panLastPosition;
    const Vec2 factor{panningFactorX, panningFactorY / cam->viewport.height};
    panLastPosition = GetMousePanPosition();
    // Subtracting makes the picture follow the pointer. The factor for size halves the camera's
    // movement at half the default size.
    PlaceCamera(CameraPosition() - cam->size / camDefaultSize * delta * factor);
    // Feeds only the threshold in IsPanningActive, which keeps a slight tremor from counting as a
    // pan.
    cumulativePanningDistance += glm::length(delta) * factor.y;
  }
  // Runs even without a pan, because zooming out shrinks the box around a camera that is standing
  // still.
  KeepInPanBox();
}

bool ZoomController::HandleEdgeZoom() {
  if (!bridge::InputModeController::IsMouse() || BaseDialogWindow::IsAnyDialogActive()) return false;
  const Vec2 pointer = GetMousePanPosition();
  const float barTop = bottomUI->screenRect().max().y / Screen::Size().y;

  Vec2 direction{0};
  if (pointer.x < mouseEdgePanSize) direction.x = -1;
  if (pointer.x > 1 - mouseEdgePanSize) direction.x = 1;
  // The strip lies just above the bottom bar, not at the screen's edge. With the bar's top at 0.2
  // and a strip of 0.05, a y of 0.22 moves down while 0.1, on the bar, does not.
  if (pointer.y >= barTop && pointer.y < barTop + mouseEdgePanSize) direction.y = -1;
  if (pointer.y > 1 - mouseEdgePanSize) direction.y = 1;
  PlaceCamera(CameraPosition() + direction * mouseEdgePanSpeed * Clock::Delta());
  return direction != Vec2(0);
}

void ZoomController::KeepInPanBox() {
  const Vec2 screen = Screen::Size();
  const Vec2 half = screen / 2.F;
  const engine::Rect safe = Global::GetScreenSafeArea();
  // 0 at full size, where the box shrinks to the origin, and 0.5 at half size.
  const float zoom = 1 - cam->size / camDefaultSize;
  // An inset narrows the reach on its side. On a screen 2000 wide with 100 lost on the left, the
  // factor is 0.9, so at zoom 0.5 a panMaxXFactor of 200 allows 90 to the left and 100 to the
  // right.
  const Vec2 below{(half.x - safe.x) / half.x * panMaxXFactor,
                   safe.height / screen.y * (half.y - safe.y) / half.y * panMaxYDownFactor};
  const Vec2 above{(safe.max().x - half.x) / half.x * panMaxXFactor, panMaxYUpFactor};
  PlaceCamera(glm::clamp(CameraPosition(), Vec2(origin) - zoom * below, Vec2(origin) + zoom * above));
}

Vec2 ZoomController::CameraPosition() const { return cam->object().localPosition(); }

void ZoomController::PlaceCamera(Vec2 position) { cam->object().SetLocalPosition({position, origin.z}); }

}  // namespace interface
