// Letters through SDL_ttf. Small ones are drawn three times too large and averaged down, which keeps their spacing
// even.
#include "engine/text/fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Measures letters and paints them into atlas pages, opening each typeface on first use. Advances
// and kernings are taken at one large size and returned as fractions of it. Pictures are rendered,
// averaged down to coverage and packed in rows onto the current page. Each kind of result is kept
// in a map under a packed integer, so a repeated request does not reach SDL_ttf. Starting a page
// empties the picture map, while the measures stay valid.
constexpr std::array<std::string_view, 4> kFiles{"fonts/regular", "fonts/bold", "fonts/italic", "fonts/fallback"};
constexpr int kMeasuringSize = 512;
constexpr float kLargestOversampled = 56;
constexpr int kPageSize = 1024;
constexpr int kGap = 1;  // between pictures, so that filtering does not pick up a neighbour

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds down, where plain division rounds towards zero. With divisor 3, -1 gives -1 and not 0, so
// ink on both sides of the pen does not fall into one pixel.
int FloorDivide(int value, int divisor) { return (value >= 0 ? value : value - divisor + 1) / divisor; }

// The face takes the lowest 2 bits and the code the next 21, which hold Unicode up to 0x10FFFF;
// `rest` starts at bit 23. A fifth face would need a wider field.
std::uint64_t Pack(Face face, char32_t code, std::uint64_t rest = 0) {
  return rest << 23 | std::uint64_t{code} << 2 | static_cast<std::uint64_t>(face);
}

}  // namespace

// How much of each pixel a letter covers, top row first.
struct Fonts::Coverage {
  int left = 0, top = 0;  // from the pen on the baseline, y down
  int width = 0, height = 0;
  std::vector<float> values;
};

class Fonts::Typeface {
 public:
  // Two handles on one file: Draw changes the size and outline of the second, while the first
  // stays as the measures need it.
  explicit Typeface(const std::filesystem::path& file)
      : measuring_(OpenFont(file), TTF_CloseFont), drawing_(OpenFont(file), TTF_CloseFont) {}

  bool usable() const { return measuring_ && drawing_; }
  bool Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }

  float Advance(char32_t code) const {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  // Modern fonts keep their kerning where only the shaper finds it, so pairs are measured. A letter that joins the
  // next in a ligature would come out too tight.
  float Kerning(char32_t first, char32_t second) const {
    if (first == U'f' || HasRightToLeft(std::u32string{first, second})) return 0;
    // Each width includes two bars. Subtracting both single letters takes away one pair too many,
    // so the width of the bare bars is added back.
    return Width({first, second}) - Width({first}) - Width({second}) + Width({});
  }

  Coverage Draw(char32_t code, int size, int outline, int oversampling, int shift) {
    TTF_Font* font = drawing_.get();
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font, size);
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
    const SurfacePtr surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    const int baseline = std::max(TTF_FontAscent(font) - 2 * outline, maxY - 2 * outline) + outline;
    // `shift` moves the ink right in oversampled pixels, so at an oversampling of 3 each step is a
    // third of a screen pixel.
    return Average(*surface, std::min(minX, 0) - outline + shift, -baseline, oversampling);
  }

 private:
  static TTF_Font* OpenFont(const std::filesystem::path& file) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
  }

  // The bars keep overhanging ink out of the measure.
  float Width(const std::u32string& letters) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), EncodeUtf8(U'|' + letters + U'|').c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  }

  // The surface's top-left pixel lies at (left, top), in oversampled pixels.
  static Coverage Average(const SDL_Surface& surface, int left, int top, int oversampling) {
    const auto forEachInk = [&](const auto& visit) {
      for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
          if (const std::uint32_t alpha = row[x] >> 24) {
            visit(FloorDivide(left + x, oversampling), FloorDivide(top + y, oversampling), alpha);
          }
        }
      }
    };
    SDL_Rect ink{};
    forEachInk([&](int x, int y, std::uint32_t) {
      const SDL_Rect pixel{x, y, 1, 1};
      // Rows are visited from the top, so no pixel can lie above the rectangle and that side goes
      // untested. The rectangle starts empty, which lets the first ink set it.
      if (x < ink.x || x >= ink.x + ink.w || y >= ink.y + ink.h) SDL_UnionRect(&ink, &pixel, &ink);
    });
    Coverage coverage{ink.x, ink.y, ink.w, ink.h, std::vector<float>(static_cast<std::size_t>(ink.w) * ink.h)};
    // At an oversampling of 3, a fully covered pixel collects 9 * 255 = 2295, which this weight
    // brings to 1.
    const float weight = 1.F / static_cast<float>(255 * oversampling * oversampling);
    forEachInk([&](int x, int y, std::uint32_t alpha) {
      coverage.values[(y - ink.y) * ink.w + x - ink.x] += static_cast<float>(alpha) * weight;
    });
    return coverage;
  }

  FontPtr measuring_;
  FontPtr drawing_;
  int size_ = kMeasuringSize;
};

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still running; the members' own destruction would
  // come after TTF_Quit.
  faces_ = {};
  TTF_Quit();
}

Fonts::Typeface* Fonts::Open(Face face) {
  const auto index = static_cast<std::size_t>(face);
  // Marked before the attempt, so a missing font is searched for and logged once, and later calls
  // just get null.
  if (!std::exchange(tried_[index], true)) {
    if (const auto file = Resources::Find(kFiles[index])) {
      auto opened = std::make_unique<Typeface>(*file);
      if (opened->usable()) faces_[index] = std::move(opened);
    }
    if (!faces_[index]) log::Error("The font '{}' is missing or unreadable", kFiles[index]);
  }
  return faces_[index].get();
}

Fonts::Measure Fonts::MeasureLetter(char32_t code, Face wanted) {
  const auto [entry, added] = measures_.try_emplace(Pack(wanted, code));
  if (added) {
    const Typeface* own = Open(wanted);
    // Fallback is the answer even if it lacks the letter too. If it cannot be opened, the advance
    // is 0.
    const Face face = own && own->Has(code) ? wanted : Face::Fallback;
    const Typeface* typeface = Open(face);
    entry->second = {face, typeface ? typeface->Advance(code) : 0};
  }
  return entry->second;
}

float Fonts::Kerning(char32_t first, char32_t second, Face face) {
  const auto [entry, added] = kernings_.try_emplace(Pack(face, first, second), 0.F);
  if (const Typeface* typeface = added ? Open(face) : nullptr) entry->second = typeface->Kerning(first, second);
  return entry->second;
}

Fonts::Glyph Fonts::Picture(const GlyphKey& key) {
  const int oversampling = key.size <= kLargestOversampled ? kSubpixels : 1;
  const auto scaled = [&](float pixels) {
    // The upper limit also keeps size and outline below kPageSize, which the id below relies on.
    return std::clamp(static_cast<int>(std::lround(pixels * static_cast<float>(oversampling))), 0, kPageSize / 2);
  };
  const int size = scaled(key.size);
  const int outline = scaled(key.outline);
  const int shift = oversampling > 1 ? key.subpixel : 0;
  // Oversampling is part of the id because 56 pixels drawn threefold and 168 drawn plainly both
  // give a size of 168. It and the shift must stay below 4 to keep their places.
  const std::uint64_t id = Pack(key.face, key.code, ((size * kPageSize + outline) * 4 + oversampling) * 4 + shift);
  if (const auto known = glyphs_.find(id); known != glyphs_.end()) return known->second;

  Typeface* typeface = size > 0 ? Open(key.face) : nullptr;
  const Glyph glyph = typeface ? Store(typeface->Draw(key.code, size, outline, oversampling, shift)) : Glyph{};
  // Entered only after Store, which may start a page and clear the map. Empty results are
  // remembered as well.
  return glyphs_[id] = glyph;
}

Fonts::Glyph Fonts::Store(const Coverage& coverage) {
  const int width = coverage.width;
  const int height = coverage.height;
  if (width == 0 || std::max(width, height) > kPageSize - 2 * kGap) return {};
  // The next row starts below the tallest picture of this one.
  if (shelfX_ + width + kGap > kPageSize) {
    shelfX_ = kGap;
    shelfY_ += std::exchange(shelfHeight_, 0) + kGap;
  }
  // Tested after the change of row, since that can push the picture past the bottom.
  if (!page_ || shelfY_ + height + kGap > kPageSize) StartPage();

  const std::span<Pixel> pixels = page_->Edit();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Blending ignores the screen's gamma, which would leave light letters on dark ground too thin.
      const float alpha = std::pow(std::min(coverage.values[y * width + x], 1.F), 0.8F);
      // Half coverage becomes 0.574, stored as 146 rather than 128.
      pixels[(shelfY_ + y) * kPageSize + shelfX_ + x].a = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  const Vec2 size(width, height);
  const Vec2 corner(shelfX_, shelfY_);
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  // `coverage.top` counts down and the area counts up: a top of -10 with a height of 12 puts the
  // lower edge at -2.
  return {page_,
          {corner.x / kPageSize, corner.y / kPageSize, size.x / kPageSize, size.y / kPageSize},
          {static_cast<float>(coverage.left), static_cast<float>(-coverage.top - height), size.x, size.y}};
}

// A full page is simply forgotten: it lives on for as long as some text still shows its letters.
void Fonts::StartPage() {
  glyphs_.clear();
  page_ = std::make_shared<Texture>("glyphs", kPageSize, kPageSize);
  // Store writes alpha alone, so the white set here is the colour of every letter and of the space
  // around it.
  std::ranges::fill(page_->Edit(), Pixel{255, 255, 255, 0});
  shelfX_ = shelfY_ = kGap;
  shelfHeight_ = 0;
}

}  // namespace engine
