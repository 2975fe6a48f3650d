// Draws a textured square.
#include "engine/quad_renderer.h"

#include "engine/binder.h"

namespace engine {

void Renderer::Bind(Binder& bind) { bind.Field("order", order); }

void QuadRenderer::Bind(Binder& bind) {
  Renderer::Bind(bind);
  bind.Field("texture", texture);
  bind.Field("uv", uv);
  bind.Field("origin", origin);
  bind.Field("color", color);
}

void QuadRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
  if (!texture) return;
  const Rect topDown{-origin.x, 1 - origin.y, 1, -1};
  list.Add(texture, Quad::Over(topDown, worldToScreen * object().toWorld(), color, uv));
}

}  // namespace engine
