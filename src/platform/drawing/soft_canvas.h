// Draws without a GPU. SDL's own software renderer neither filters triangles nor takes premultiplied alpha, so it
// would not show what a GPU shows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "platform/drawing/geometry.h"
#include "platform/drawing/pixel_rows.h"
#include "platform/drawing/texture_copies.h"

namespace platform {

class SoftCanvas {
 public:
  // Brings the picture up to date and answers the parts of it that had to be drawn again.
  std::vector<PixelBox> Draw(const engine::DrawList& list);
  const Bitmap& picture() const { return picture_; }

 private:
  struct Copy : Bitmap {
    void Set(Bitmap bitmap) { Bitmap::operator=(std::move(bitmap)); }
  };

  void Redraw(const engine::DrawList& list, const PixelBox& area);
  void DrawQuad(const engine::Quad& quad, const engine::DrawList::Batch& batch, const PixelBox& clip);

  TextureCopies<Copy> copies_;
  RowSampler sampler_;
  engine::DrawList drawn_;
  Bitmap picture_;
};

}  // namespace platform
