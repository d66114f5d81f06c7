/*
 * Checks amounts kept as a decimal mantissa and an exponent that counts thousands and is written
 * in letters: 1 is a, 26 is z, 27 is aa and 702 is zz. The tests follow an amount from text
 * through arithmetic and comparison and back to text. Tests that write text for display create a
 * runtime first, since the separators follow the device. Long2, the other number type here, gets
 * the same kind of checks at the end.
 */
#include "core/numbers/long3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "core/numbers/device_format.h"
#include "core/numbers/long2.h"
#include "core/numbers/number_text.h"
#include "engine/runtime/runtime.h"
#include "support/log_capture.h"

namespace ladle::core {

namespace {

// Builds the pair as given, without normalising, so that tests can use forms such as 1500 with
// exponent 0.
Long3 Pair(const char* mantissa, int exponent) {
  return Long3::Raw(base::Decimal::Parse(mantissa), exponent);
}

std::string Shown(const Long3& value) { return fmt::format("{} {}", value.x.Trimmed().ToString(), value.y); }

TEST(Long3, ParsesAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"12.5ab", "12.5 28"}, {"12.5|ab", "12.5 28"}, {"1500", "1500 0"}, {"abc", "0 0"}, {"", "0 0"},
      {"-5a", "5 1"},        {"-5|a,b", "-5 28"},    {"7zz", "7 702"},   {"7Ab", "7 2"}, {"1.2.3b", "0 2"}};
  for (const auto& [text, pair] : cases) EXPECT_EQ(Shown(Long3(text)), pair) << text;
  // In the form with a bar a mantissa that is no number throws, while "abc" without one gives
  // zero.
  EXPECT_THROW(Long3("x|a"), base::FormatError);
}

TEST(Long3, NormalisesWhatItComputes) {
  // Results move to a mantissa below 1000, as 999.5 + 0.5 becomes 1 with exponent 1. In a sum, an
  // amount 9 steps smaller still reaches the last digit, but one 15 steps smaller is lost.
  const std::pair<Long3, const char*> cases[] = {
      {Long3(0), "0 0"},
      {Long3(999), "999 0"},
      {Long3(1'234'567), "1.234567 2"},
      {Long3(0.25), "250 -1"},
      {Long3(2.5e30), "2.5 10"},
      {Long3(5000, 2), "5 3"},
      {Pair("999.5", 0) + Pair("0.5", 0), "1 1"},
      {Pair("1", 1) + Pair("1", 0), "1.001 1"},
      {Pair("1", 9) + Pair("1", 0), "1.000000000000000000000000001 9"},
      {Pair("999.9999999999999999999999999", 1) + Pair("1", 1), "1.0009999999999999999999999999 2"},
      {Pair("1", 20) + Pair("1", 5), "1 20"},
      {Pair("1500", 0) + Long3::zero, "1.5 1"},
      {Pair("5", 1) - Pair("7", 1), "-2 1"},
      {Pair("1", 2) - Pair("9", 0), "999.991 1"},
      {Pair("1.5", 1) - Pair("1500", 0), "0 0"},
      {Pair("500", 3) * Pair("4", 2), "2 6"},
      {Pair("5", 3) * 0, "0 0"},
      {Pair("100", 0) * 1.1f, "110 0"},
      {Pair("1", 0) / Pair("2", 0), "0.5 0"},
      {Pair("1", 1) / 2, "500 0"},
      {-Pair("3", 1), "-3 1"},
  };
  for (const auto& [value, pair] : cases) EXPECT_EQ(Shown(value), pair);
}

TEST(Long3, OrdersAmountsAndEquatesPairs) {
  EXPECT_TRUE(Pair("999", 1) < Pair("1", 2));
  EXPECT_TRUE(Pair("1500", 0) >= Pair("1.5", 1) && Pair("1500", 0) <= Pair("1.5", 1));
  EXPECT_TRUE(Pair("1", 30) > Pair("999", 2));
  EXPECT_TRUE(Pair("0", 30) < Long3::one);
  EXPECT_TRUE(Pair("1.5", 1) > 1499 && Pair("1.5", 1) < 1501);
  // The order compares amounts, but == compares the stored pairs, so two forms of 1500 are neither
  // smaller, greater nor equal. Zeros are equal under == whatever their exponent, while Equals
  // also wants the same exponent.
  EXPECT_FALSE(Pair("1500", 0) == Pair("1.5", 1));
  EXPECT_TRUE(Pair("0", 3) == Long3::zero);
  EXPECT_FALSE(Pair("0", 3).Equals(Long3::zero));
}

TEST(Long3, WritesItsThreeTexts) {
  const engine::Runtime runtime;
  const struct {
    Long3 value;
    const char *stored, *display, *brief;
  } cases[] = {
      {Pair("2.5", 0), "2.5", "3", "2"},
      {Pair("12.345", 1), "12.345a", "12.35a", "12.3a"},
      {Pair("1.23956", 26), "1.23956z", "1.24z", "1.23z"},
      {Pair("999.99", 27), "999.99aa", "999.99aa", "999aa"},
      {Pair("100.00", 53), "100.00ba", "100ba", "100ba"},
      {Pair("1.20", 702), "1.20zz", "1.2zz", "1.2zz"},
      // Half a coin, which must not come back as 500.
      {Long3("1a") - Long3("999.5"), "0.5000000", "1", "0"},
  };
  for (const auto& [value, stored, display, brief] : cases) {
    EXPECT_EQ(value.ToString(), stored);
    EXPECT_EQ(value.ToDisplayString(), display);
    EXPECT_EQ(value.ToFormatString(), brief);
    // The stored text must read back as the same pair. Folded is the form to compare with, because
    // a negative exponent has no letters to be written in.
    EXPECT_TRUE(Long3(value.ToString()).Equals(value.Folded())) << stored;
  }
}

TEST(Long3, LogsWhatItCannotDo) {
  test::LogCapture log;
  // Dividing by zero logs an error and returns the dividend unchanged.
  EXPECT_EQ(Shown(Pair("5", 1) / Pair("0", 5)), "5 1");
  // 702, or zz, is the last exponent with letters. One more is logged and the mantissa is written
  // alone.
  EXPECT_EQ(Pair("5", 703).ToString(), "5");
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("被除数为零", testing::StartsWith("GetPlace Error:num=703")));
}

TEST(NumberText, WhatIsShownFollowsTheDeviceAndWhatIsStoredDoesNot) {
  const struct {
    const char *language, *region, *shown;
  } devices[] = {{"en", "DE", "1.24a 1.23a 1.5K 1,500"},
                 {"de", "DE", "1,24a 1,23a 1,5K 1.500"},
                 {"fr", "FR", "1,24a 1,23a 1,5K 1\u00A0500"},
                 {"es", "MX", "1.24a 1.23a 1.5K 1,500"}};
  const Long3 gold("1.235a");
  for (const auto& [language, region, shown] : devices) {
    const engine::Runtime runtime({.device = {.language = language, .region = region}});
    EXPECT_EQ(fmt::format("{} {} {} {}", gold.ToDisplayString(), gold.ToFormatString(),
                          Utils::GetBigNumberTxt2(1500), GroupedText(1500)),
              shown);
    EXPECT_EQ(gold.ToString(), "1.235a");
  }
}

TEST(NumberText, ShortensIntegers) {
  const engine::Runtime runtime;
  EXPECT_EQ(Utils::GetBigNumberTxt(999), "999");
  EXPECT_EQ(Utils::GetBigNumberTxt(1234), "1.2a");
  EXPECT_EQ(Utils::GetBigNumberTxt2(1'234'567), "1.23M");
  // The smallest 64-bit integer has no positive counterpart, so the sign cannot be handled by
  // simply negating the value.
  EXPECT_EQ(Utils::GetBigNumberTxt2(INT64_MIN), "-9.22Q");
}

TEST(Long2, KeepsItsMantissaNearAThousand) {
  const std::pair<Long2, const char*> cases[] = {
      {Long2(1), "1,0"},
      {Long2("5000,0"), "500,1"},
      {Long2("25,-1"), "2,0"},
      {Long2(2e9), "2,6"},
      {Long2(2e9) + Long2(5e8), "2.5,6"},
      {Long2(2e9) - Long2(1.5e9), "500,6"},
      {Long2(2e9) * Long2(4e6), "800,13"},
      {Long2(2e9) / 4, "500,6"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
  EXPECT_TRUE(Long2(2e9) > Long2(9e8));

  test::LogCapture log;
  // A zero divisor returns the dividend and unreadable text reads as zero, with one error logged
  // for each.
  EXPECT_TRUE(Long2(7) / Long2::Raw(0, 7) == Long2(7));
  EXPECT_TRUE(Long2("x,1") == Long2::zero);
  EXPECT_EQ(log.Errors().size(), 2U);
}

}  // namespace

}  // namespace ladle::core
