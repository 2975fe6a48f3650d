// A rectangle seen in perspective.
#pragma once

#include <array>
#include <string>

#include "painter/box.h"

namespace painter {

class Plane {
 public:
  // The corners at which a rectangle of `size` appears, clockwise from its upper left.
  Plane(const std::array<Vec, 4>& corners, Vec size);

  Vec Project(Vec point) const;
  // The SVG transform that agrees with the perspective around one point.
  std::string TransformNear(Vec point) const;
  double ScaleNear(Vec point) const;

 private:
  Vec size_, origin_, across_, down_, taper_;
};

}  // namespace painter
