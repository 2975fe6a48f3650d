// The tags of rich text.
#include "engine/text/markup.h"

#include "engine/node.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Turns a string into letters that carry their own face, scale and colour. ReadMarkup walks the
// characters and offers each bracketed part to the reader, which either changes its current state
// or refuses; refused text is appended like any other. Colours and sizes are stacks, so a closing
// tag brings back the enclosing span's value, and an empty stack means the style's own.
class MarkupReader {
 public:
  explicit MarkupReader(const TextStyle& style) : baseSize_(style.size), bold_(style.bold), italic_(style.italic) {}

  void Append(char32_t code) {
    // Bold wins where both are on, as there is no face that combines them.
    const Face face = bold_ > 0 ? Face::Bold : italic_ > 0 ? Face::Italic : Face::Regular;
    letters_.push_back({code, face, scales_.empty() ? 1 : scales_.back(),
                        colors_.empty() ? std::nullopt : std::optional(colors_.back())});
  }

  // `tag` is what stands between the angle brackets. False when it means nothing.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      // A count rather than a flag, so that nested tags close one at a time. A bold style starts
      // at 1, and a single </b> turns it off.
      bold_ += tag == "b" ? 1 : -1;
    } else if (tag == "i" || tag == "/i") {
      italic_ += tag == "i" ? 1 : -1;
    } else if (tag == "br" || tag == "br/") {
      Append(U'\n');
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "/size") {
      if (!scales_.empty()) scales_.pop_back();
    } else {
      const std::size_t equals = tag.find('=');
      return equals != std::string_view::npos && ApplyValue(tag.substr(0, equals), tag.substr(equals + 1));
    }
    return true;
  }

  std::vector<Letter> Finish() { return std::move(letters_); }

 private:
  bool ApplyValue(std::string_view name, std::string_view value) try {
    if (name == "color") {
      Color color;
      Parse(value, color);
      colors_.push_back(color);
    } else if (name == "size") {
      const bool percent = value.ends_with('%');
      float size = 0;
      Parse(value.substr(0, value.size() - (percent ? 1 : 0)), size);
      // Relative to the style and not to the enclosing span: in a style of size 24, 30 gives 1.25
      // and 120% gives 1.2.
      scales_.push_back(size / (percent ? 100 : baseSize_));
    }
    return name == "color" || name == "size";
  } catch (const std::invalid_argument&) {
    // Parsing comes before the push, so a bad value leaves the stacks untouched.
    return false;
  }

  float baseSize_;
  int bold_;
  int italic_;
  std::vector<Color> colors_;
  std::vector<float> scales_;
  std::vector<Letter> letters_;
};

}  // namespace

std::vector<Letter> ReadMarkup(std::string_view text, const TextStyle& style) {
  const std::u32string codes = DecodeUtf8(text);
  MarkupReader reader(style);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::size_t end = style.rich && codes[i] == U'<' ? codes.find(U'>', i) : std::u32string::npos;
    // A refused tag costs only its '<', and reading goes on right behind it. In "<3 <b>x" the
    // first try is "3 <b", which fails, and <b> is still found.
    if (end != std::u32string::npos && reader.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
      i = end;
    } else if (codes[i] != U'\r') {
      reader.Append(codes[i] == U'\t' ? U' ' : codes[i]);
    }
  }
  return reader.Finish();
}

}  // namespace engine
