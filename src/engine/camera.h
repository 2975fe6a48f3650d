// An orthographic view of the world, whose y runs up, centred on the camera's object.
#pragma once

#include "engine/geometry.h"
#include "engine/layer.h"

namespace engine {

class QuadCollider;

class Camera final : public Layer {
 public:
  Camera() { depth = -1; }  // under a canvas, unless the scene says otherwise

  // The first running camera.
  static Camera* Main();

  void Bind(Binder& bind) override;
  void Draw(DrawList& list) override;

  // The viewport in screen pixels.
  Rect PixelRect() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen()(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse()(screen); }

  struct Hit {
    QuadCollider* collider = nullptr;
    Vec2 point{0};  // in the world

    explicit operator bool() const { return collider != nullptr; }
  };
  // The running collider of the lowest z under a screen point.
  Hit Raycast(Vec2 screen) const;

  float size = 384;           // half the height of the view, in world units
  float aspect = 0;           // width over height of the view, stretched to the viewport; 0 follows the viewport
  Rect viewport{0, 0, 1, 1};  // in fractions of the screen
  Color background{0, 0, 0, 0};
};

// Lets rays hit its object, over 0 to 1 of the object's own coordinates.
class QuadCollider final : public Component {};

}  // namespace engine
