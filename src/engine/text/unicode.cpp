// UTF-8 conversion, and right-to-left ordering through FriBidi.
#include "engine/text/unicode.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>

namespace engine {
namespace {

// Converts between UTF-8 and code points, and puts right-to-left text into display order. Decoding
// is done by hand, one character at a time, while encoding and ordering go through FriBidi.
// ToVisualOrder handles a single line and records where each character came from; FixRightToLeft
// applies it to every line of a text and keeps only the characters.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstRightToLeftLetter = 0x590;

// Consumes one character. FriBidi's own decoder trusts its input, which files and keyboards do not deserve.
char32_t TakeCharacter(std::string_view& text) {
  // `text` must not be empty. A malformed sequence yields one replacement character, and the byte
  // that broke it is left to be read as a new start.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC
  // starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t code = lead & (0x3F >> following);
  for (; following > 0; --following) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= 0x10FFFF ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  // Bytes are an upper bound, since each character consumes at least one.
  decoded.reserve(text.size());
  while (!text.empty()) decoded += TakeCharacter(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  const std::vector<FriBidiChar> codes(text.begin(), text.end());
  // Four bytes are the most a character takes, and one more holds the terminator that FriBidi
  // writes. The resize then cuts to the returned length.
  std::string encoded(codes.size() * 4 + 1, '\0');
  encoded.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, codes.data(),
                                            static_cast<FriBidiStrIndex>(codes.size()), encoded.data()));
  return encoded;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // The result points into the given text and lives no longer than it. Blanks alone are caught
  // first, as substr would throw for npos.
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool HasRightToLeft(std::u32string_view text) {
  return std::ranges::any_of(text, [](char32_t code) {
    // The comparison spares Latin text the lookup.
    return code >= kFirstRightToLeftLetter && FRIBIDI_IS_RTL(fribidi_get_bidi_type(code));
  });
}

VisualLine ToVisualOrder(std::u32string_view line) {
  const std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(logical);
  std::vector<FriBidiStrIndex> source(logical.size());
  // Each character is its own source when no reordering takes place.
  std::iota(source.begin(), source.end(), 0);
  // Neutral, so FriBidi takes the direction from the line's own letters.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (HasRightToLeft(line) && fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                                              visual.data(), nullptr, source.data(), nullptr) == 0) {
    visual = logical;
  }
  VisualLine result;
  for (std::size_t i = 0; i < visual.size(); ++i) {
    if (visual[i] == FRIBIDI_CHAR_FILL) continue;  // what is left where two letters became one ligature
    result.text += static_cast<char32_t>(visual[i]);
    result.source.push_back(source[i]);
  }
  return result;
}

std::string FixRightToLeft(std::string_view text) {
  const std::u32string logical = DecodeUtf8(text);
  // Returned byte for byte, without a trip through the decoder.
  if (!HasRightToLeft(logical)) return std::string(text);
  std::u32string visual;
  // Lines are ordered separately to keep their sequence. `<=` lets a final line break through, as
  // the empty line after it is visited too.
  for (std::size_t start = 0; start <= logical.size();) {
    const std::size_t end = std::min(logical.find(U'\n', start), logical.size());
    if (start > 0) visual += U'\n';
    visual += ToVisualOrder(std::u32string_view(logical).substr(start, end - start)).text;
    start = end + 1;
  }
  return EncodeUtf8(visual);
}

}  // namespace engine
