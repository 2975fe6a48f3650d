// Turns laid-out letters into quads that land on whole pixels.
#include "engine/text/text_block.h"

#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/clock.h"
#include "engine/service.h"

namespace engine {
namespace {

// Keeps a text's layout and its quads between frames and hands the quads to a draw list. Set drops
// what was derived from the old values; layout, PreferredSize and Draw derive it again when asked.
// The quads are built in screen pixels for one scale, so Draw has to take that scale out of the
// transform again. Shadow, outline and letters are separate passes over the same layout.
constexpr float kEndless = 1e6F;
constexpr double kBlinkPeriod = 1.0;

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, Vec2 box, TextOrder order) {
  // Callers can pass the same values in every frame and keep the cached work.
  if (box == box_ && order == order_ && style == style_ && text == text_) return;
  text_ = text;
  style_ = style;
  box_ = box;
  order_ = order;
  layout_.reset();
  preferredSize_.reset();
  meshScale_ = 0;
}

const TextLayout& TextBlock::layout() {
  if (!layout_) layout_ = LayOutText(ReadMarkup(text_, style_), style_, box_, order_);
  return *layout_;
}

Vec2 TextBlock::PreferredSize() {
  if (!preferredSize_) {
    const std::vector<Letter> letters = ReadMarkup(text_, style_);
    TextStyle full = style_;
    // Without this the height would be that of a text already shrunk to fit. Only the extents are
    // used, so alignment in the endless box does not matter.
    full.minSize = 0;
    preferredSize_ = Vec2(LayOutText(letters, full, Vec2(kEndless), order_).extent.x,
                          LayOutText(letters, full, {box_.x, kEndless}, order_).extent.y);
  }
  return *preferredSize_;
}

void TextBlock::Draw(DrawList& list, const Affine& toScreen, Color color) {
  const float scale = glm::length(toScreen.yAxis);
  if (text_.empty() || scale <= 0) return;
  // While the scale is being animated the old quads are stretched; new letters are drawn once it rests.
  const bool resting = std::exchange(lastScale_, scale) == scale;
  // With scales of 1, 1.1, 1.2 and 1.2 in four frames, the second and third stretch the quads made
  // for 1, and the fourth builds new ones. After Set there is nothing to stretch, so the mesh is
  // built at once.
  if (meshScale_ == 0 || (resting && meshScale_ != scale)) BuildMesh(scale);

  // At rest the axes have unit length, and the rounded origin keeps the quads on whole pixels.
  const Affine place{toScreen.xAxis / meshScale_, toScreen.yAxis / meshScale_, glm::round(toScreen.origin)};
  for (const Piece& piece : mesh_) {
    const Color shade = piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color;
    list.Add(piece.page, Quad::Over(piece.area, place, shade, piece.uv));
  }
}

void TextBlock::DrawCaret(DrawList& list, const Affine& toScreen, Color color, std::size_t index) {
  // Shown for the first 0.6 of each period.
  if (std::fmod(Clock::UnscaledNow(), kBlinkPeriod) > 0.6 * kBlinkPeriod) return;
  const TextLayout& lines = layout();
  const Vec2 pen = index < lines.letters.size() ? lines.letters[index].pen : lines.end;
  const float size = lines.fontSize;
  list.Add(nullptr, Quad::Over({pen.x, pen.y - 0.2F * size, size / 14, size}, toScreen, color));
}

void TextBlock::BuildMesh(float scale) {
  mesh_.clear();
  meshScale_ = scale;
  // Draw adds the pieces in this order, so the shadow comes first and the letters last. meshScale_
  // must already be set, as AddPieces reads it.
  if (style_.shadow != Vec2(0)) AddPieces(0, style_.shadow, style_.shadowColor);
  if (style_.outline > 0) AddPieces(style_.outline, {0, 0}, style_.outlineColor);
  AddPieces(0, {0, 0}, std::nullopt);
}

void TextBlock::AddPieces(float outline, Vec2 offset, std::optional<Color> color) {
  auto& fonts = Service<Fonts>();
  const TextLayout& lines = layout();
  for (const auto& [letter, pen] : lines.letters) {
    if (letter.code == U' ') continue;
    const Vec2 exact = pen * meshScale_;
    const Vec2 pixel(std::floor(exact.x), std::round(exact.y));
    // An x of 10.7 gives pixel 10 and step 2, since 0.7 * 3 is 2.1 and is cut off. Vertically
    // there are only whole pixels.
    const auto subpixel = static_cast<int>((exact.x - pixel.x) * Fonts::kSubpixels);
    Fonts::Glyph glyph = fonts.Picture(
        {letter.code, letter.face, lines.fontSize * letter.scale * meshScale_, outline * meshScale_, subpixel});
    if (!glyph.page) continue;
    // The offset is rounded on its own, so a shadow uses the same subpixel step as its letter.
    const Vec2 corner = glyph.area.min() + pixel + glm::round(offset * meshScale_);
    mesh_.push_back({std::move(glyph.page),
                     {corner.x, corner.y, glyph.area.width, glyph.area.height},
                     glyph.uv,
                     color ? color : letter.color});
  }
}

}  // namespace engine
