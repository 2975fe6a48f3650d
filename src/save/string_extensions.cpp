// Conversions between numbers and text that are the same under every locale.
#include "save/string_extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace save {
namespace {

// Turns numbers and booleans into text and back with fmt and std::from_chars, which ignore the
// locale. Numbers are read through Trim and Parse, which must use up the whole trimmed text;
// failures end in Refuse, which throws. Patterned output is shared by floats and ints, since a
// double holds every 32-bit int exactly.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

[[noreturn]] void Refuse(std::string_view s, std::string_view kind) {
  throw ConversionError(fmt::format("'{}' is not a valid {}", s, kind));
}

template <class T>
T Parse(std::string_view s, std::string_view kind) {
  std::string_view digits = Trim(s);
  // from_chars takes no leading plus. "+5" reads as 5, while "+-5" keeps its plus and is refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  T value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // The second test refuses trailing text, as in "12abc"; an empty text already fails the first.
  if (error != std::errc{} || stop != end) Refuse(s, kind);
  return value;
}

std::string FormatWithPattern(double value, std::string_view pattern) {
  const size_t point = std::min(pattern.find('.'), pattern.size());
  const size_t decimals = point < pattern.size() ? pattern.size() - point - 1 : 0;
  // The pattern's length is the least width: 0.5 with "0.000" gives "0.500", 7 with "000" gives
  // "007". The sign is left out, so -7 becomes "-007".
  const std::string text = fmt::format("{:0{}.{}f}", std::abs(value), pattern.size(), decimals);
  // Keeps -0.0001 with "0.000" from becoming "-0.000".
  const bool rounds_to_zero = text.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !rounds_to_zero ? "-" + text : text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  // The second text must consist of small letters, because only its characters are raised to
  // capitals.
  return std::ranges::equal(text, lower, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
}

}  // namespace

std::string StringExtensions::ToStr(float f) { return fmt::format("{}", f); }
std::string StringExtensions::ToStr(float f, std::string_view format) { return FormatWithPattern(f, format); }
std::string StringExtensions::ToStr(int i) { return fmt::to_string(i); }
std::string StringExtensions::ToStr(int i, std::string_view format) { return FormatWithPattern(i, format); }
std::string StringExtensions::ToStr(bool b) { return b ? "True" : "False"; }

float StringExtensions::ToFloat(std::string_view s) {
  // Read as a double, so that a number too small for a float becomes 0 instead of an error.
  const double value = Parse<double>(s, "number");
  // from_chars also accepts "inf" and "nan", and 1e39 fits a double but no float.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) Refuse(s, "number");
  return static_cast<float>(value);
}

int StringExtensions::ToInt(std::string_view s) { return Parse<std::int32_t>(s, "integer"); }
std::uint32_t StringExtensions::ToUint(std::string_view s) { return Parse<std::uint32_t>(s, "unsigned integer"); }

bool StringExtensions::ToBool(std::string_view s) {
  if (EqualsIgnoringCase(Trim(s), "true")) return true;
  if (EqualsIgnoringCase(Trim(s), "false")) return false;
  // Refuse never returns, so no value is needed here.
  Refuse(s, "boolean");
}

}  // namespace save
