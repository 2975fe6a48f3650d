// One frame's picture as a platform receives it: quads in drawing order, batched by texture and clip rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

enum class Blend { Alpha, Additive };

struct Quad {
  // Screen pixels, y up: where the picture's top-left, top-right, bottom-right and bottom-left corners land.
  std::array<Vec2, 4> corners;
  // The part of the texture that is shown, in fractions from its top-left corner.
  Rect uv{0, 0, 1, 1};
  Color color;

  // Upright, over `area` of a space whose y runs up.
  static Quad Over(const Rect& area, const Affine& toScreen = {}, Color color = {}, const Rect& uv = {0, 0, 1, 1});
  Rect Bounds() const;
  bool operator==(const Quad&) const = default;
};

class DrawList {
 public:
  // One draw call: `count` quads from `first`.
  struct Batch {
    TexturePtr texture;  // none: plain colour
    std::uint64_t revision = 0;
    Blend blend = Blend::Alpha;
    Rect clip;
    Rect bounds;  // of its quads
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const Batch&) const = default;
  };

  // Empties the list for a screen of that size, which starts black.
  void Reset(Vec2 screenSize);
  // Quads that are fully transparent or lie outside the clip rectangle are left out. A quad joins an earlier batch of
  // its kind if it touches nothing that was added since.
  void Add(const TexturePtr& texture, const Quad& quad, Blend blend = Blend::Alpha);
  // Narrows the clip rectangle until the matching PopClip.
  void PushClip(const Rect& screenRect);
  void PopClip();

  Vec2 screenSize() const { return clips_.front().size(); }
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Batch>& batches() const { return batches_; }
  std::span<const Quad> QuadsOf(const Batch& batch) const {
    return std::span(quads_).subspan(batch.first, batch.count);
  }
  // Equal lists give equal pictures.
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_{Rect{}};
};

}  // namespace engine
