// Conversions between numbers and text that are the same under every locale.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace save {

// A text is not a valid number or boolean, or the number is out of range.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StringExtensions {
 public:
  // A format is a pattern of zeros: "000" pads to three digits, "0.000" rounds to three decimals.
  static std::string ToStr(float f);
  static std::string ToStr(float f, std::string_view format);
  static std::string ToStr(int i);
  static std::string ToStr(int i, std::string_view format);
  static std::string ToStr(bool b);

  // These allow surrounding white space and throw ConversionError for anything else.
  static float ToFloat(std::string_view s);
  static int ToInt(std::string_view s);
  static std::uint32_t ToUint(std::string_view s);
  static bool ToBool(std::string_view s);
};

}  // namespace save
