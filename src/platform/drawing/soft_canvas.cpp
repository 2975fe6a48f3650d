// Walks each quad row by row.
#include "platform/drawing/soft_canvas.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

using Corners = std::array<engine::Vec2, 4>;

constexpr std::uint32_t kBlack = 0xff000000;

// Where a level line at `y` enters and leaves the quad.
std::pair<float, float> Crossing(const Corners& corners, float y) {
  // Starts out the wrong way round, so a line that meets no edge gives an empty span.
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto& [upper, lower] =
        std::minmax(corners[i], corners[(i + 1) % 4], [](auto a, auto b) { return a.y < b.y; });
    // An edge includes its upper end but not its lower one, so a corner between two edges is not
    // counted for both. Level edges are skipped as well, which keeps the division below from
    // dividing by zero.
    if (y < upper.y || y >= lower.y) continue;
    const float x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {left, right};
}

}  // namespace

std::vector<PixelBox> SoftCanvas::Draw(const engine::DrawList& list) {
  const PixelBox screen{0, 0, static_cast<int>(list.screenSize().x), static_cast<int>(list.screenSize().y)};
  std::vector<PixelBox> areas{screen};
  if (picture_.width == screen.right && picture_.height == screen.bottom) {
    // `drawn_` must still be the list that `picture_` shows, so it is replaced only after this
    // comparison.
    areas = ChangedPixels(drawn_, list);
  } else {
    picture_ = {screen.right, screen.bottom, std::vector<std::uint32_t>(std::size_t(screen.right) * screen.bottom)};
  }
  drawn_ = list;
  copies_.Prepare(list);
  for (const PixelBox& area : areas) Redraw(list, area);
  return areas;
}

// Blending needs everything beneath it, so the area is blacked out and all batches are drawn over
// it again in their order, clipped to it.
void SoftCanvas::Redraw(const engine::DrawList& list, const PixelBox& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    FillRow(std::span(picture_.pixels).subspan(std::size_t(y) * picture_.width + area.left, area.right - area.left),
            kBlack);
  }
  for (const auto& batch : list.batches()) {
    const PixelBox clip = PixelsOf(batch.clip, list.screenSize().y).Intersection(area);
    for (const engine::Quad& quad : list.QuadsOf(batch)) DrawQuad(quad, batch, clip);
  }
}

void SoftCanvas::DrawQuad(const engine::Quad& quad, const engine::DrawList::Batch& batch, const PixelBox& clip) {
  Corners corners = quad.corners;
  // From here on y runs down, like the picture's rows.
  for (engine::Vec2& corner : corners) corner.y = static_cast<float>(picture_.height) - corner.y;
  const auto [highest, lowest] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const auto [west, east] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const PixelBox box = clip.Intersection({FirstPixel(west), FirstPixel(highest), FirstPixel(east), FirstPixel(lowest)});
  if (box.empty()) return;

  const Bitmap& bitmap = copies_.Get(batch.texture, DetailLevel(batch.texture.get(), quad));
  const engine::Vec2 size(bitmap.width, bitmap.height);
  // Maps the unit square to the screen by corners 0, 1 and 3. Corner 2 is taken to complete the
  // parallelogram.
  const engine::Affine quadToScreen{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
  // Half a pixel is taken off because the sampler counts from pixel centres: a quarter of the way
  // across a bitmap 100 wide is 24.5.
  const engine::Affine quadToBitmap{
      {quad.uv.width * size.x, 0}, {0, quad.uv.height * size.y}, quad.uv.min() * size - 0.5F};
  const engine::Affine toBitmap = quadToBitmap * quadToScreen.Inverse();
  const auto tint = PremultipliedBytes(quad.color);

  for (int y = box.top; y < box.bottom; ++y) {
    const auto [from, to] = Crossing(corners, static_cast<float>(y) + 0.5F);
    // Stepping from the same pixel whatever the clip keeps a partly redrawn quad identical to a whole one.
    const int first = std::max(FirstPixel(from), 0);
    const int left = std::max(first, clip.left);
    // A span from 10.2 to 20.7 covers pixels 10 to 20. If the clip starts at 15, six are drawn and
    // five skipped.
    const int count = std::min(FirstPixel(to), clip.right) - left;
    if (count <= 0) continue;
    // Starts at the centre of pixel `first`, and each step is what one screen pixel to the right
    // means in the bitmap.
    const std::uint32_t* source =
        sampler_.Sample(bitmap, toBitmap(engine::Vec2(first, y) + 0.5F), toBitmap.xAxis, left - first, count);
    const auto target = std::span(picture_.pixels).subspan(static_cast<std::size_t>(y) * picture_.width + left, count);
    BlendRow(source, target, tint, batch.blend);
  }
}

}  // namespace platform
