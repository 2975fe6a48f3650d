// Cameras: projection, drawing in order, and rays.
#include "engine/camera.h"

#include <algorithm>

#include "engine/binder.h"
#include "engine/find.h"
#include "engine/quad_renderer.h"
#include "engine/screen.h"

namespace engine {

// Builds one mapping from world to screen out of the object's position, the view's size and the
// viewport, and uses it both ways. Draw hands it to the running renderers in their order, while
// Raycast goes through its inverse to test a screen point against the colliders.
void Layer::Bind(Binder& bind) { bind.Field("depth", depth); }

Camera* Camera::Main() {
  for (const Handle<Camera>& camera : FindAll<Camera>()) {
    if (camera->enabled()) return camera.get();
  }
  return nullptr;
}

void Camera::Bind(Binder& bind) {
  Layer::Bind(bind);
  bind.Field("size", size);
  bind.Field("aspect", aspect);
  bind.Field("viewport", viewport);
  bind.Field("background", background);
}

Rect Camera::PixelRect() const {
  const Vec2 screen = Screen::Size();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

Affine Camera::WorldToScreen() const {
  const Rect pixels = PixelRect();
  // The view is 2 * size units high, so with a size of 384 a viewport of 1536 pixels gives 2
  // pixels per unit.
  const float vertical = pixels.height / (2 * size);
  const Vec2 scale{aspect > 0 ? pixels.width / (2 * size * aspect) : vertical, vertical};
  // Subtracting the scaled position puts the camera's object at the viewport's centre.
  return Affine::Placement(pixels.center() - object().worldPosition() * scale, scale, 0);
}

void Camera::Draw(DrawList& list) {
  std::vector<Renderer*> shown;
  for (const Handle<Renderer>& renderer : FindAll<Renderer>()) {
    if (renderer->running()) shown.push_back(renderer.get());
  }
  std::ranges::stable_sort(shown, {}, &Renderer::order);

  const Affine worldToScreen = WorldToScreen();
  list.PushClip(PixelRect());
  list.Add(nullptr, Quad::Over(PixelRect(), {}, background));
  for (Renderer* renderer : shown) renderer->Draw(list, worldToScreen);
  list.PopClip();
}

Camera::Hit Camera::Raycast(Vec2 screen) const {
  Hit hit{.point = ScreenToWorld(screen)};
  for (const Handle<QuadCollider>& collider : FindAll<QuadCollider>()) {
    const Object& quad = collider->object();
    const Vec2 own = quad.toWorld().Inverse()(hit.point);
    const bool inside = own.x >= 0 && own.x <= 1 && own.y >= 0 && own.y <= 1;
    // The comparison is strict, so of two colliders with equal z the one found first stays. It
    // uses local z, which leaves out the parents' positions.
    const bool nearer = !hit || quad.localPosition().z < hit.collider->object().localPosition().z;
    if (collider->running() && inside && nearer) hit.collider = collider.get();
  }
  return hit;
}

}  // namespace engine
