// A picture in the interface.
//
//   <Image sprite="ui/hint"/>                          gfx/ui/hint, stretched over the rectangle
//   <Image color="#000000a0"/>                         without a sprite: plain colour
//   <Image sprite="ui/panel" slice="24"/>              nine-slice; the borders (Edges) are in design pixels
//   <Image sprite="inv/IO_001" aspect="fit"/>          stretch, fit (all of it shows) or cover (it is cropped)
//   <Image sprite="ui/meter" fillFrom="bottom" fill="0.4"/>     only a part: from left, right, bottom or top
//   <Image sprite="ui/glow" additive="true" raycast="false"/>
#pragma once

#include "engine/edges.h"
#include "engine/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Aspect { Stretch, Fit, Cover };
  enum class Side { Left, Right, Bottom, Top };

  void Bind(Binder& bind) override;
  void Draw(DrawList& list, const Rect& area, Color color) override;

  // In design pixels; zero without a sprite.
  Vec2 nativeSize() const;
  // Does nothing without a sprite.
  void SetNativeSize();

  TexturePtr sprite;
  Rect region{0, 0, 1, 1};  // the part of the sprite that is used, in fractions from its top-left corner
  Edges slice;
  Aspect aspect = Aspect::Stretch;
  Side fillFrom = Side::Left;
  float fill = 1;
  bool additive = false;
};

}  // namespace engine
