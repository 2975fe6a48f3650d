// Zooming into the game's picture by wheel or pinch, and moving about in it.
#pragma once

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

// Whatever needs the whole picture zooms back out.
class ZoomController final : public bridge::BaseGameListener {
 public:
  static constexpr float PANING_DISTANCE_THRESHOLD = 5;
  static constexpr float SCROLL_WHEEL_SCALE = 100;  // camera size to a notch
  static constexpr float ZOOM_OUT_ANI_SPEED = 800;  // camera size a second

  void Bind(Binder& bind) override;

  void zoomOut(bool instant);
  bool IsPanningActive() const { return panningActive && cumulativePanningDistance >= PANING_DISTANCE_THRESHOLD; }

  void OnSwitchedToRegularLocation(int) override { zoomOut(true); }
  void OnSwitchedToHiddenObjectLocation(int) override { zoomOut(true); }
  void OnShowMessage(std::string_view, float) override { zoomOut(false); }
  void OnShowDialog(std::string_view, bool) override { zoomOut(false); }
  void OnHogItemHinted(int) override { zoomOut(false); }
  void OnMinigameSkipActivated() override { zoomOut(false); }
  void OnCloseupActivated(int) override { zoomOut(false); }
  bool OnTutorialPrompted() override;
  bool ShowTutorialMessage(int messageId) override;

 private:
  void OnCreate() override;
  void Update() override;

  // By how much the player wants the camera's size reduced in this frame.
  float ReadZoomRequest();
  void Zoom(float amount);
  // The focus of a zoom, in fractions of the view from its centre.
  Vec2 GetZoomOffset() const;
  static Vec2 GetMousePanPosition();
  void UpdatePanning();
  bool HandleEdgeZoom();
  void KeepInPanBox();
  Vec2 CameraPosition() const;
  void PlaceCamera(Vec2 position);

  Handle<bridge::IGameAPI> game;
  Handle<engine::Camera> cam;
  Handle<engine::UiRect> bottomUI;
  float camCenterX = 0, camCenterY = 0;
  float camDefaultSize = 1;
  float maxZoom = 1;
  float zoomMoveFactorX = 0, zoomMoveFactorY = 0;
  float cameraSkewYFactor = 0;
  float panningFactorX = 0, panningFactorY = 0;
  float panMaxXFactor = 0, panMaxYUpFactor = 0, panMaxYDownFactor = 0;
  float mouseEdgePanSize = 0;  // a fraction of the screen
  float mouseEdgePanSpeed = 0;
  float touchZoomFactor = 1;

  float prevTouchZoomDiff = -1;  // -1 between pinches
  Vec3 origin{0};
  float camMinSize = 1;
  bool zoomOutAnimationActive = false;
  bool panningActive = false;
  Vec2 panLastPosition{0};
  float cumulativePanningDistance = 0;
};

}  // namespace interface
