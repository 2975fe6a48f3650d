// Line breaking, alignment and shrinking to fit.
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/service.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// In font sizes. Fixed rather than the face's own, so that mixed faces share a baseline and capitals look centred.
constexpr float kLineHeight = 1.2F;
// The remaining 0.3 of the line height lies below the baseline.
constexpr float kAboveBaseline = 0.9F;
constexpr float kSlack = 0.01F;  // a text fits a box that was sized to it

using Letters = std::span<const Letter>;

// Letters with their real faces, and where each begins and ends on one endless line, in font sizes.
struct Run {
  // Measures once for every font size, as all positions are in font sizes. Kerning applies only
  // between two visible letters of the same face, and goes in before the start is noted, so it
  // moves the second letter. A line break has no advance but keeps its entry, which leaves the
  // indices equal to those of the given letters.
  explicit Run(Letters given) : letters(given.begin(), given.end()) {
    auto& fonts = Service<Fonts>();
    float pen = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      Letter& letter = letters[i];
      const auto measure = letter.code == U'\n' ? Fonts::Measure{} : fonts.MeasureLetter(letter.code, letter.face);
      letter.face = measure.face;
      if (i > 0 && letters[i - 1].face == letter.face && letters[i - 1].code > U' ' && letter.code > U' ') {
        pen += fonts.Kerning(letters[i - 1].code, letter.code, letter.face) * letter.scale;
      }
      starts.push_back(pen);
      pen += measure.advance * letter.scale;
      ends.push_back(pen);
    }
  }

  // Takes a difference of positions, so testing a longer line needs no new sum.
  float Width(std::size_t first, std::size_t last) const { return first < last ? ends[last - 1] - starts[first] : 0; }

  std::vector<Letter> letters;
  std::vector<float> starts, ends;
};

struct Line {
  std::size_t first = 0, last = 0;  // the letters before `last`
  float scale = 1;                  // of the largest
};

struct Paragraphs {
  std::vector<Line> lines;
  Vec2 extent{0};  // in font sizes
  bool brokeWord = false;
};

// Where the line from `first` ends, and where the next begins (past the end, if none does).
std::pair<std::size_t, std::size_t> FindBreak(const Run& run, std::size_t first, float width, bool& brokeWord) {
  // Walks until a letter goes past the width, remembering where the latest word began. With
  // letters of 0.5 and a width of 2.2, "aaa bbb" overflows at index 4, where the word began; the
  // line ends at 3, without the space, and the next starts at 4.
  const std::vector<Letter>& letters = run.letters;
  std::size_t wordStart = first;
  for (std::size_t i = first; i < letters.size(); ++i) {
    if (letters[i].code == U'\n') return {i, i + 1};
    // Spaces never cause a break, so those at the end of a line may hang over the width.
    if (letters[i].code == U' ') continue;
    if (i > first && (letters[i - 1].code == U' ' || letters[i - 1].code == U'-')) wordStart = i;
    // The first letter is accepted however narrow the box is; otherwise a line could stay empty
    // and BreakLines would not advance.
    if (i == first || run.Width(first, i + 1) <= width) continue;
    if (wordStart == first) {
      brokeWord = true;
      return {i, i};
    }
    std::size_t last = wordStart;
    while (last > first && letters[last - 1].code == U' ') --last;
    return {last, wordStart};
  }
  // One past the end stops the loop in BreakLines. A final line break returns exactly the end
  // instead, which yields one more, empty line.
  return {letters.size(), letters.size() + 1};
}

Paragraphs BreakLines(const Run& run, const TextStyle& style, float width) {
  Paragraphs result;
  for (std::size_t first = 0; first <= run.letters.size();) {
    const auto [last, next] = FindBreak(run, first, style.wrap ? width : 1e9F, result.brokeWord);
    // Starting from 0 lets a line of small letters be lower than normal. An empty line has no
    // letters to go by and counts as 1.
    Line line{first, last, first < last ? 0.F : 1.F};
    for (std::size_t i = first; i < last; ++i) line.scale = std::max(line.scale, run.letters[i].scale);
    result.extent.x = std::max(result.extent.x, run.Width(first, last));
    result.extent.y += line.scale * kLineHeight * (result.lines.empty() ? 1 : style.lineSpacing);
    result.lines.push_back(line);
    first = next;
  }
  return result;
}

std::vector<Letter> InVisualOrder(Letters logical) {
  std::u32string codes;
  for (const Letter& letter : logical) codes += letter.code;
  const VisualLine visual = ToVisualOrder(codes);
  std::vector<Letter> letters;
  for (std::size_t i = 0; i < visual.text.size(); ++i) {
    // The source index carries face, scale and colour over to the new place; the code comes from
    // the ordering, which may have replaced it by a joined form.
    letters.push_back(logical[visual.source[i]]);
    letters.back().code = visual.text[i];
  }
  return letters;
}

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const TextStyle& style, Vec2 box, TextOrder order) {
  const Run run(letters);
  TextLayout layout;
  Paragraphs paragraphs;
  for (layout.fontSize = style.size;; layout.fontSize = std::max(layout.fontSize - 1, style.minSize)) {
    paragraphs = BreakLines(run, style, (box.x + kSlack) / layout.fontSize);
    layout.extent = paragraphs.extent * layout.fontSize;
    // The width gets twice the slack that the breaking used, so rounding does not reject a line
    // that was just accepted.
    layout.clipped = !letters.empty() &&
                     (paragraphs.brokeWord || layout.extent.x > box.x + 2 * kSlack || layout.extent.y > box.y + kSlack);
    if (!layout.clipped || style.minSize <= 0 || layout.fontSize <= style.minSize) break;
  }

  const float size = layout.fontSize;
  // The top edge of the text for now. In a box 100 high, an extent of 28.8 gives 100 when aligned
  // to the top, 64.4 in the middle and 28.8 at the bottom.
  float bottom = (box.y - layout.extent.y) * style.align.y + layout.extent.y;
  for (const Line& line : paragraphs.lines) {
    bottom -= line.scale * size * kLineHeight * (layout.lines++ == 0 ? 1 : style.lineSpacing);
    const Letters given = Letters(letters).subspan(line.first, line.last - line.first);
    // Lines are broken in reading order and only then reordered, so the first words stay on the
    // first line. Reordering changes the neighbours, hence the new measuring.
    const Run shown = order == TextOrder::Logical ? Run(InVisualOrder(given)) : Run(given);
    const float width = shown.Width(0, shown.letters.size()) * size;
    const Vec2 start((box.x - width) * style.align.x, bottom + line.scale * size * (kLineHeight - kAboveBaseline));
    for (std::size_t i = 0; i < shown.letters.size(); ++i) {
      layout.letters.push_back({shown.letters[i], start + Vec2(shown.starts[i] * size, 0)});
    }
    // Overwritten by each line, so the last one's end remains.
    layout.end = start + Vec2(width, 0);
  }
  return layout;
}

}  // namespace engine
