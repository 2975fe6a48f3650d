// Lining figures. Vollkorn's own are old-style, and in a count or a code their 1 and 0 read as I and o.
#pragma once

#include <string>

namespace painter {

// A family name under which drawings get Vollkorn with its lining figures.
inline constexpr const char* kLiningFamily = "Vollkorn Lining";
// Makes that name known. To be called before anything is drawn.
void DeclareLiningFamily();

// The font file with its digits mapped to the lining figures, for the game, which cannot ask a font for a feature.
std::string WithLiningFigures(const std::string& font);

}  // namespace painter
