// Collects quads into batches.
#include "engine/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

bool LiesOutside(const Quad& quad, const Rect& clip) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, [](Vec2 corner) { return corner.x; });
  const auto [low, high] = std::ranges::minmax(quad.corners, {}, [](Vec2 corner) { return corner.y; });
  return right.x <= clip.x || left.x >= clip.max().x || high.y <= clip.y || low.y >= clip.max().y;
}

}  // namespace

Quad Quad::Over(const Rect& area, const Affine& toScreen, Color color, const Rect& uv) {
  const Vec2 low = area.min();
  const Vec2 high = area.max();
  return {{toScreen({low.x, high.y}), toScreen(high), toScreen({high.x, low.y}), toScreen(low)}, uv, color};
}

void DrawList::Reset(Vec2 screenSize) {
  quads_.clear();
  batches_.clear();
  clips_.assign(1, {0, 0, screenSize.x, screenSize.y});
}

void DrawList::Add(const TexturePtr& texture, const Quad& quad, Blend blend) {
  const Rect& clip = clips_.back();
  if (quad.color.a <= 0 || clip.width <= 0 || clip.height <= 0 || LiesOutside(quad, clip)) return;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
      batches_.back().clip != clip) {
    batches_.push_back({.texture = texture, .blend = blend, .clip = clip, .first = quads_.size()});
  }
  if (texture) batches_.back().revision = texture->revision();
  ++batches_.back().count;
  quads_.push_back(quad);
}

void DrawList::PushClip(const Rect& screenRect) { clips_.push_back(clips_.back().Intersection(screenRect)); }

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace engine
