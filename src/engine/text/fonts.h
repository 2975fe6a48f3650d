// The pack's typefaces: the measures of their letters, and pictures of them gathered in an atlas.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

enum class Face : std::uint8_t { Regular, Bold, Italic, Fallback };

// A service. Measures are in font sizes, so that a text is laid out alike at every scale.
class Fonts {
 public:
  // How many places between two pixels a small letter can start at.
  static constexpr int kSubpixels = 3;

  struct Measure {
    Face face = Face::Regular;  // the one that has the letter
    float advance = 0;
  };

  struct GlyphKey {
    char32_t code = 0;
    Face face = Face::Regular;
    float size = 0;     // pixels
    float outline = 0;  // pixels by which the shape is grown
    int subpixel = 0;
  };

  struct Glyph {
    TexturePtr page;  // none for a letter without ink
    Rect uv;
    Rect area;  // whole pixels from the pen on the baseline, y up
  };

  Fonts();
  ~Fonts();

  Measure MeasureLetter(char32_t code, Face wanted);
  float Kerning(char32_t first, char32_t second, Face face);
  Glyph Picture(const GlyphKey& key);

 private:
  class Typeface;
  struct Coverage;

  Typeface* Open(Face face);
  Glyph Store(const Coverage& coverage);
  void StartPage();

  std::array<std::unique_ptr<Typeface>, 4> faces_;
  std::array<bool, 4> tried_{};
  std::unordered_map<std::uint64_t, Measure> measures_;
  std::unordered_map<std::uint64_t, float> kernings_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  TexturePtr page_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
