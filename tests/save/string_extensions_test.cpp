// Numbers and booleans to text and back.
#include "save/string_extensions.h"

#include <gtest/gtest.h>

namespace save {
namespace {

using Text = StringExtensions;

// Checks the text conversions both ways: numbers and booleans written with a pattern or without
// one, text with blanks around it read back, and malformed or out-of-range text refused with a
// ConversionError.
TEST(StringExtensions, FormatsByPattern) {
  EXPECT_EQ(Text::ToStr(0.1234567f, "0.000000"), "0.123457");
  EXPECT_EQ(Text::ToStr(-1234.5f, "0.000"), "-1234.500");
  // Rounded to three places this is zero, and the minus sign has to go with the digits.
  EXPECT_EQ(Text::ToStr(-0.0001f, "0.000"), "0.000");
  EXPECT_EQ(Text::ToStr(7, "000"), "007");
  EXPECT_EQ(Text::ToStr(-7, "000"), "-007");
  EXPECT_EQ(Text::ToStr(1000, "000"), "1000");
  EXPECT_EQ(Text::ToStr(0.1f), "0.1");
  EXPECT_EQ(Text::ToStr(false), "False");
}

TEST(StringExtensions, ParsesSignsExponentsAndBlanks) {
  EXPECT_EQ(Text::ToInt(" +12\t"), 12);
  EXPECT_EQ(Text::ToInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(Text::ToUint("4294967295"), UINT32_MAX);
  EXPECT_EQ(Text::ToFloat(" -2.5e2 "), -250);
  EXPECT_TRUE(Text::ToBool(" tRUE "));
  EXPECT_FALSE(Text::ToBool("false"));
}

TEST(StringExtensions, RefusesAnythingElse) {
  // The last text is one more than the largest int, 2147483647.
  for (const char* text : {"", "1.5", "12x", "1 2", "+-1", "2147483648"}) {
    EXPECT_THROW(Text::ToInt(text), ConversionError) << text;
  }
  // 1e39 is a well-formed number but exceeds the largest float, about 3.4e38.
  for (const char* text : {"", "0,5", "nan", "inf", "1e39"}) EXPECT_THROW(Text::ToFloat(text), ConversionError) << text;
  EXPECT_THROW(Text::ToUint("-1"), ConversionError);
  EXPECT_THROW(Text::ToBool("1"), ConversionError);
}

}  // namespace
}  // namespace save
