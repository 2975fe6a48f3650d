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
  const Affine toScreen = worldToScreen * object().toWorld();
  // The strip of the square between two fractions of its width, with the texture from `u` on.
  const auto strip = [&](float from, float to, float u) {
    const Rect topDown{from - origin.x, 1 - origin.y, to - from, -1};
    list.Add(texture, Quad::Over(topDown, toScreen, color, {u, uv.y, (to - from) * uv.width, uv.height}));
  };
  const float seam = wrap && uv.x + uv.width > 1 ? (1 - uv.x) / uv.width : 1;
  strip(0, seam, uv.x);
  if (seam < 1) strip(seam, 1, 0);
}

}  // namespace engine
