/*
 * Checks that text converts only when the whole of it is a number in range, and that floats print
 * briefly, with negative zero as plain zero.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(Text, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseFloat("-1.5E-2"), -0.015f);
  for (const char* bad : {"", "12x", "1.5", "+-3", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  // The last exceeds what a float can hold.
  for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, FloatsKeepSevenDigits) {
  EXPECT_EQ(FloatText(1.0f / 3), "0.3333333");
  EXPECT_EQ(FloatText(12), "12");
  EXPECT_EQ(FloatText(-0.0f), "0");
}

}  // namespace
}  // namespace holdout
