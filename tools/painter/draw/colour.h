// Named colours, their shades, and the gradients that model a surface.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace painter {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0 to 255

  Colour Mixed(const Colour& other, double percent) const;
  // Lighter goes towards lamplight and darker (negative) towards the violet of dusk, never to plain white or black.
  Colour Shaded(double percent) const;
  std::string Hex() const;
};

class Palette {
 public:
  // False when the name is taken.
  bool Add(const std::string& name, std::string_view colour);
  // A name or #hex, then any of `+20` (lighter), `-20` (darker), `~other*30` (30% of another colour).
  Colour Parse(std::string_view text) const;

 private:
  Colour TakeBase(std::string_view& text) const;

  std::map<std::string, Colour, std::less<>> colours_;
};

// Whether a shading such as "v" or "glow" gives a solid surface, which has an ink line around it.
bool IsSolidShading(std::string_view shading);
// The SVG gradient element.
std::string Gradient(std::string_view id, const Colour& colour, std::string_view shading);

}  // namespace painter
