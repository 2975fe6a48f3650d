// Pixel boxes, changed areas and levels of detail.
#include "platform/drawing/geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace platform {
namespace {

// A quad with everything that decides its pixels.
struct Stroke {
  // Both pointers lead into the draw list that the stroke came from, so it must outlive the stroke
  // unchanged.
  const engine::DrawList::Batch* batch;
  const engine::Quad* quad;

  // Compares contents and not addresses, since the two strokes usually come from different lists.
  // A new revision counts as a change even when the quad and its texture are the same.
  bool operator==(const Stroke& other) const {
    return *quad == *other.quad && batch->texture == other.batch->texture && batch->revision == other.batch->revision &&
           batch->blend == other.batch->blend && batch->clip == other.batch->clip;
  }

  PixelBox Bounds(float screenHeight) const {
    const engine::Rect box = quad->Bounds();
    // One unit more on each side, so that pixels just outside the quad are covered too. The clip
    // is not widened.
    const engine::Rect area{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
    return PixelsOf(area, screenHeight).Intersection(PixelsOf(batch->clip, screenHeight));
  }
};

std::vector<Stroke> StrokesOf(const engine::DrawList& list) {
  std::vector<Stroke> strokes;
  strokes.reserve(list.quads().size());
  for (const auto& batch : list.batches()) {
    for (const engine::Quad& quad : list.QuadsOf(batch)) strokes.push_back({&batch, &quad});
  }
  return strokes;
}

// The box swallows those that it meets, and then those that it meets through having grown.
void Merge(PixelBox box, std::vector<PixelBox>& boxes) {
  // A quad that lies wholly outside its clip has no pixels to report.
  if (box.empty()) return;
  const auto meets = [&](const PixelBox& other) { return !box.Intersection(other).empty(); };
  for (auto met = std::ranges::find_if(boxes, meets); met != boxes.end(); met = std::ranges::find_if(boxes, meets)) {
    box = box.Union(*met);
    boxes.erase(met);
  }
  // By now the box meets none of the others, so the boxes in the list never overlap.
  boxes.push_back(box);
}

}  // namespace

// Boxes that lie apart give reversed edges: 0 to 4 and 6 to 9 yield left 6 and right 4. Callers
// have to test the result with empty().
PixelBox PixelBox::Intersection(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
  // The edges of an empty box mean nothing and would stretch the result.
  if (empty() || other.empty()) return empty() ? other : *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

// Finds the first pixel whose centre lies at or beyond the edge: 2.5 gives 2 and 2.6 gives 3.
// Right and bottom edges follow the same rule and are exclusive, so rectangles that share an edge
// neither overlap nor leave a gap.
int FirstPixel(float edge) {
  constexpr float kFar = 1 << 20;
  // The limits keep the cast within int even for an infinite edge, and a NaN becomes the lower
  // limit.
  return static_cast<int>(std::ceil(std::fmin(std::fmax(edge, -kFar), kFar) - 0.5F));
}

PixelBox PixelsOf(const engine::Rect& rect, float screenHeight) {
  // The engine's y runs upwards and pixel rows run downwards, so top comes from the larger y: on a
  // screen 100 high, y from 10 to 30 gives rows 70 to 90.
  return {FirstPixel(rect.x), FirstPixel(screenHeight - rect.max().y), FirstPixel(rect.max().x),
          FirstPixel(screenHeight - rect.y)};
}

// Drops the equal strokes at the end of both lists and then compares the rest index by index. With
// A, B, C before and A, X, B, C after, C and B are dropped, A equals A, and only the box of X is
// reported.
std::vector<PixelBox> ChangedPixels(const engine::DrawList& before, const engine::DrawList& after) {
  std::vector<Stroke> shorter = StrokesOf(before);
  std::vector<Stroke> longer = StrokesOf(after);
  // A difference counts the same in either direction, so the lists may trade places. The loops
  // below rely on the second being at least as long.
  if (shorter.size() > longer.size()) std::swap(shorter, longer);
  // Any pairing that keeps the order is right; this one suits quads that came or went in one place.
  while (!shorter.empty() && shorter.back() == longer.back()) {
    shorter.pop_back();
    longer.pop_back();
  }
  // Serves the strokes of both lists, so they must belong to the same screen height.
  const float screenHeight = after.screenSize().y;
  std::vector<PixelBox> changed;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    const bool paired = i < shorter.size();
    if (paired && shorter[i] == longer[i]) continue;
    Merge(longer[i].Bounds(screenHeight), changed);
    // The old place needs repainting as well as the new one.
    if (paired) Merge(shorter[i].Bounds(screenHeight), changed);
  }
  return changed;
}

// Counts the texels per screen unit along two sides of the quad, and the smaller ratio decides, so
// the less shrunken direction keeps its detail. A 512-texel square shown whole at 128 units has
// ratio 4 and gets level 2.
int DetailLevel(const engine::Texture* texture, const engine::Quad& quad) {
  constexpr int kCoarsest = 4;
  // Lets a ratio just short of a power of two still count: 1.99 becomes 2.01 and reaches level 1.
  constexpr float kRoundingSlack = 1.01F;
  if (!texture) return 0;
  const float across = std::abs(quad.uv.width) * texture->width() / glm::distance(quad.corners[0], quad.corners[1]);
  const float down = std::abs(quad.uv.height) * texture->height() / glm::distance(quad.corners[0], quad.corners[3]);
  int level = 0;
  while (level < kCoarsest && std::min(across, down) * kRoundingSlack >= (2 << level)) ++level;
  return level;
}

// Clamps the channels to 0 to 1 and rounds after multiplying, so no colour byte exceeds the alpha
// byte. White at alpha 0.5 gives 128 four times.
std::array<std::uint8_t, 4> PremultipliedBytes(const engine::Color& color) {
  const auto unit = [](float value) { return std::fmin(std::fmax(value, 0.F), 1.F); };
  const auto byte = [&](float channel) {
    return static_cast<std::uint8_t>(std::lround(unit(channel) * unit(color.a) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace platform
