// Collects quads into batches.
#include "engine/draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

// Sorts the quads of a frame into batches that each share a texture, a blend and a clip rectangle,
// so that few draw calls are needed without a change to the picture. Add drops what cannot be
// seen, looks for a batch that the quad may join, and inserts it into the one array of quads. Each
// batch owns a contiguous range of that array, and the ranges follow one another in batch order.
// The clip stack decides which rectangle a new batch carries, so PushClip and PopClip affect only
// the quads added after them.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

Rect Spanning(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

}  // namespace

Quad Quad::Over(const Rect& area, const Affine& toScreen, Color color, const Rect& uv) {
  const Vec2 low = area.min();
  const Vec2 high = area.max();
  return {{toScreen({low.x, high.y}), toScreen(high), toScreen({high.x, low.y}), toScreen(low)}, uv, color};
}

Rect Quad::Bounds() const {
  return Spanning(glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                  glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])));
}

void DrawList::Reset(Vec2 screenSize) {
  quads_.clear();
  batches_.clear();
  clips_.assign(1, {0, 0, screenSize.x, screenSize.y});
}

void DrawList::Add(const TexturePtr& texture, const Quad& quad, Blend blend) {
  const Rect& clip = clips_.back();
  const Rect bounds = quad.Bounds();
  if (quad.color.a <= 0 || clip.width <= 0 || clip.height <= 0 || !Overlap(bounds, clip)) return;

  const auto suits = [&](const Batch& b) { return b.texture == texture && b.blend == blend && b.clip == clip; };
  // The search runs from the newest batch back and stops at the first that suits or is in the way.
  // An overlapped batch of another kind must stay beneath the quad, so nothing older may be
  // joined.
  const auto reached = std::find_if(batches_.rbegin(), batches_.rend(),
                                    [&](const Batch& b) { return suits(b) || Overlap(b.bounds, bounds); });
  const bool joins = reached != batches_.rend() && suits(*reached);
  // One quad goes in ahead of all later batches, so their ranges move up by one. With ranges 0-1
  // and 2-2, a quad that joins the first lands at index 2 and the second batch then starts at 3.
  if (joins) std::for_each(batches_.rbegin(), reached, [](Batch& later) { ++later.first; });
  Batch& batch = joins
                     ? *reached
                     : batches_.emplace_back(Batch{
                           .texture = texture, .blend = blend, .clip = clip, .bounds = bounds, .first = quads_.size()});
  // Lists compare by this number too, so the same texture at another revision makes them unequal.
  if (texture) batch.revision = texture->revision();
  batch.bounds = Spanning(glm::min(batch.bounds.min(), bounds.min()), glm::max(batch.bounds.max(), bounds.max()));
  quads_.insert(quads_.begin() + static_cast<std::ptrdiff_t>(batch.first + batch.count++), quad);
}

void DrawList::PushClip(const Rect& screenRect) { clips_.push_back(clips_.back().Intersection(screenRect)); }

void DrawList::PopClip() {
  // The bottom entry is the whole screen and has to stay: Add and PushClip read the top entry, and
  // screenSize the bottom one.
  if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace engine
