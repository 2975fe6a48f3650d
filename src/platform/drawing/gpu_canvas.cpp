// Draws through an SDL renderer.
#include "platform/drawing/gpu_canvas.h"

#include <algorithm>

#include "engine/log.h"
#include "platform/drawing/geometry.h"

namespace platform {
namespace {

// The source factor is one because a colour already has its alpha multiplied in. Alpha blending
// keeps one minus the source's alpha of what lies beneath, and additive blending keeps all of it.
// Half-transparent white, 128 in each channel, over white gives 128 + 127 = 255.
SDL_BlendMode PremultipliedMode(engine::Blend blend) {
  const SDL_BlendFactor kept =
      blend == engine::Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                    SDL_BLENDOPERATION_ADD);
}

}  // namespace

// SDL answers 0 only when the renderer supports the composed mode. The mode stays set on the
// renderer afterwards.
bool GpuCanvas::Suits(SDL_Renderer* renderer) {
  return SDL_SetRenderDrawBlendMode(renderer, PremultipliedMode(engine::Blend::Alpha)) == 0;
}

// The texture is made once, at the first bitmap's size, and later bitmaps are written into it, so
// they must have that size too. If making it fails, `texture()` stays null and `Flush` draws
// nothing with it.
void GpuCanvas::Copy::Set(const Bitmap& bitmap, SDL_Renderer* renderer) {
  if (!texture_) {
    texture_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!texture_) return engine::log::Error("Cannot show a picture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(texture_.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
}

void GpuCanvas::Draw(const engine::DrawList& list) {
  copies_.Prepare(list);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  const float screenHeight = list.screenSize().y;
  for (const auto& batch : list.batches()) {
    const PixelBox box = PixelsOf(batch.clip, screenHeight);
    if (box.empty()) continue;
    const SDL_Rect clip{box.left, box.top, box.right - box.left, box.bottom - box.top};
    SDL_RenderSetClipRect(renderer_, &clip);
    // The starting value need not fit the first quad: nothing is gathered yet, so the `Flush` that
    // a different level sets off returns at once.
    int level = 0;
    for (const engine::Quad& quad : list.QuadsOf(batch)) {
      const int wanted = DetailLevel(batch.texture.get(), quad);
      // Each level of detail is a texture of its own, so the quads gathered so far are drawn
      // before one of another level joins. This also keeps the list's order.
      if (wanted != level) Flush(batch, level);
      level = wanted;
      AddQuad(quad, screenHeight);
    }
    Flush(batch, level);
  }
}

void GpuCanvas::AddQuad(const engine::Quad& quad, float screenHeight) {
  const auto [r, g, b, a] = PremultipliedBytes(quad.color);
  // SDL refuses a whole call for one coordinate that lies outside the texture.
  const auto inside = [](float u, float v) { return SDL_FPoint{std::clamp(u, 0.F, 1.F), std::clamp(v, 0.F, 1.F)}; };
  const engine::Vec2 from = quad.uv.min();
  const engine::Vec2 to = quad.uv.max();
  const SDL_FPoint uv[] = {inside(from.x, from.y), inside(to.x, from.y), inside(to.x, to.y), inside(from.x, to.y)};
  const auto first = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    // The engine's y runs up and SDL's runs down: on a screen 1080 high, a corner at 100 goes to
    // 980.
    vertices_.push_back({{quad.corners[i].x, screenHeight - quad.corners[i].y}, {r, g, b, a}, uv[i]});
  }
  // Two triangles share the diagonal from corner 0 to corner 2. A second quad starts at vertex 4
  // and adds 4, 5, 6, 4, 6, 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void GpuCanvas::Flush(const engine::DrawList::Batch& batch, int level) {
  if (vertices_.empty()) return;
  if (SDL_Texture* texture = copies_.Get(batch.texture, level, renderer_).texture()) {
    // Set before each call, because batches with different blends can share one texture.
    SDL_SetTextureBlendMode(texture, PremultipliedMode(batch.blend));
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  // Emptied even when there was no texture to draw with, or these quads would turn up in the next
  // batch.
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
