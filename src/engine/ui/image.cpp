// Cuts an image into the quads that show it: one, or up to nine.
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/binder.h"
#include "engine/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// A part of a picture and the area that it covers.
struct Patch {
  Rect area;
  Rect uv;

  // Keeps the part of the area inside the window and takes the same share of uv. The area has y up
  // and uv has y down, so the uv offset is measured between the top edges: an area 100 high with
  // uv 0 to 1, cut to its lower 40, starts at (100 - 40) / 100 = 0.6 and is 0.4 high. The area
  // must not be empty, because its size is a divisor.
  Patch CutTo(const Rect& window) const {
    const Rect kept = area.Intersection(window);
    const Vec2 scale = uv.size() / area.size();
    return {kept,
            {uv.x + (kept.x - area.x) * scale.x, uv.y + (area.max().y - kept.max().y) * scale.y, kept.width * scale.x,
             kept.height * scale.y}};
  }
};

// The kept part stays against the side `from`. For Right and Top the origin moves by what is
// missing: a width of 200 filled to 0.25 from the right starts 150 further on and is 50 wide.
Rect FilledPart(Rect area, Image::Side from, float amount) {
  const Vec2 missing = area.size() * (1 - std::clamp(amount, 0.F, 1.F));
  if (from == Image::Side::Right) area.x += missing.x;
  if (from == Image::Side::Top) area.y += missing.y;
  if (from == Image::Side::Left || from == Image::Side::Right) {
    area.width -= missing.x;
  } else {
    area.height -= missing.y;
  }
  return area;
}

// Scales the shape evenly and centres it on the area. A shape of 50 by 50 in an area of 200 by 100
// has the ratios 4 and 2: Fit takes 2 and gives 100 by 100, Cover takes 4 and gives 200 by 200,
// which sticks out above and below.
Rect WithAspect(const Rect& area, Vec2 shape, Image::Aspect aspect) {
  const Vec2 ratio = area.size() / shape;
  const Vec2 size = shape * (aspect == Image::Aspect::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
  const Vec2 corner = area.center() - size / 2.F;
  return {corner.x, corner.y, size.x, size.y};
}

// The four edges of three spans in a row: border, middle, border. Draw takes neighbouring edges as
// one span.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
  return {start, start + first, start + length - last, start + length};
}

}  // namespace

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("sprite", sprite);
  bind.Field("region", region);
  bind.Field("slice", slice);
  bind.Choice("aspect", aspect, {"stretch", "fit", "cover"});
  bind.Choice("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
  bind.Field("fill", fill);
  bind.Field("additive", additive);
}

// Pixels of the used region divided by the density: a sprite of 512 by 256 at density 2, with a
// region half as wide, gives 128 by 128.
Vec2 Image::nativeSize() const {
  if (!sprite) return {0, 0};
  return Vec2(sprite->width(), sprite->height()) * region.size() / static_cast<float>(sprite->density());
}

void Image::SetNativeSize() {
  if (sprite) rect().SetSize(nativeSize());
}

void Image::Draw(DrawList& list, const Rect& area, Color color) {
  if (area.width <= 0 || area.height <= 0) return;
  const Rect whole = sprite && aspect != Aspect::Stretch ? WithAspect(area, nativeSize(), aspect) : area;
  const bool cut = fill < 1 || aspect == Aspect::Cover;
  // With Fit, `whole` lies within the area, so `fill` is a share of the picture. With Cover it is
  // a share of what remains after cropping to the area.
  const Rect window = cut ? FilledPart(whole.Intersection(area), fillFrom, fill) : whole;
  const Affine& toScreen = object().toWorld();
  const auto add = [&](Patch patch) {
    // A border of zero width makes an empty patch, and CutTo would divide by its size; such
    // patches skip the cut and are dropped on the next line.
    if (cut && patch.area.width > 0 && patch.area.height > 0) patch = patch.CutTo(window);
    if (patch.area.width <= 0 || patch.area.height <= 0) return;
    list.Add(sprite, Quad::Over(patch.area, toScreen, color, patch.uv), additive ? Blend::Additive : Blend::Alpha);
  };

  if (!sprite || slice == Edges{}) {
    add({whole, region});
    return;
  }
  // The borders shrink together where they would meet.
  const Vec2 room = whole.size() / slice.total();
  // Borders of 24 and 24 on a width of 30 give 30 / 48 = 0.625, so each becomes 15. An axis
  // without borders divides by zero, which gives infinity and leaves the choice to the others.
  const float shrink = std::min({1.F, room.x, room.y});
  // Fractions of the sprite for each design pixel. The cuts in the sprite use the full slice,
  // without `shrink`, so a shrunken border still shows its whole artwork, only smaller.
  const Vec2 texel = region.size() / nativeSize();
  const auto xs = Cuts(whole.x, whole.width, slice.left * shrink, slice.right * shrink);
  const auto ys = Cuts(whole.y, whole.height, slice.bottom * shrink, slice.top * shrink);
  const auto us = Cuts(region.x, region.width, slice.left * texel.x, slice.right * texel.x);
  const auto vs = Cuts(region.y, region.height, slice.top * texel.y, slice.bottom * texel.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // `ys` rises from the bottom while `vs` runs down from the top, so row 0, the bottom one,
      // takes the last span of `vs`.
      add({{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
           {us[column], vs[2 - row], us[column + 1] - us[column], vs[3 - row] - vs[2 - row]}});
    }
  }
}

}  // namespace engine
