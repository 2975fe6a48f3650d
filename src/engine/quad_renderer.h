// What cameras draw.
#pragma once

#include "engine/component.h"
#include "engine/draw_list.h"

namespace engine {

// A renderer is shown while it is running: SetEnabled switches it on and off.
class Renderer : public Component {
 public:
  void Bind(Binder& bind) override;
  virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

  // Higher orders are drawn on top; equal ones go in creation order.
  int order = 0;
};

// A textured square, one unit wide and high. The picture's top row lies at the smaller y, so it stands upright in a
// space whose y runs down (below an object with a negative y scale).
class QuadRenderer final : public Renderer {
 public:
  void Bind(Binder& bind) override;
  void Draw(DrawList& list, const Affine& worldToScreen) override;

  TexturePtr texture;   // nothing is drawn without one
  Rect uv{0, 0, 1, 1};  // in fractions from the texture's top-left corner
  Vec2 origin{0, 0};    // where the object's origin lies in the square: (0, 0) top left, (0.5, 0.5) the centre
  Color color;
  bool wrap = false;  // past its right edge the texture starts again
};

}  // namespace engine
