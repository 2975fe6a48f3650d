// Plain geometry in design pixels, y down.
#pragma once

namespace painter {

struct Vec {
  double x = 0, y = 0;
};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  Box Grown(double margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
  Vec Centre() const { return {x + w / 2, y + h / 2}; }
};

inline constexpr Box kLocationBox{0, 0, 1024, 600};
inline constexpr Box kCloseupBox{0, 0, 512, 512};

}  // namespace painter
