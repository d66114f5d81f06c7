/*
 * Checks how single numbers are written by a pattern and how such texts are put into the numbered
 * places of a sentence.
 */
#include "base/format.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ladle::base {
namespace {

// Halves go away from zero here, so 2.5 gives 3 and -999.5 gives -1,000, unlike the default
// rounding of Decimal. Pattern letters that mean nothing are copied.
TEST(Format, NumberPatterns) {
  const struct {
    FormatArg number;
    const char* pattern;
    const char* text;
  } cases[] = {
      {7, "00", "07"},
      {123, "00", "123"},
      {-7, "00", "-07"},
      {5, "00m", "05m"},
      {5, "x0", "x5"},
      {2.5, "0", "3"},
      {-0.4, "0", "0"},
      {12.345f, "0.##", "12.35"},
      {12.0, "0.##", "12"},
      {0.5, "#.##", ".5"},
      {1.5, "0.00", "1.50"},
      {1234567, "N0", "1,234,567"},
      {-999.5, "N0", "-1,000"},
      {1234.5, "F0", "1235"},
      {7, "D3", "007"},
      {1.1f, "", "1.1"},
      {0.1 + 0.2, "", "0.3"},
      {Decimal::Scaled(180, 2), "", "1.80"},
      {1e30, "0", "1E+30"},
      {std::nan(""), "0", "NaN"},
      {7, "?", "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number, c.pattern), c.text) << c.pattern;
}

TEST(Format, FillsPlacesAndCopiesTheMalformed) {
  EXPECT_EQ(Format("{1}{0}折 {{{0:00}}}", 7, "é"), "é7折 {07}");
  EXPECT_EQ(Format("{0:HH:mm}", DateTime(2024, 1, 1, 9, 5)), "09:05");
  // A text that was filled in is not searched for places again.
  EXPECT_EQ(Format("{0}{1}", std::string("{1}"), 2), "{1}2");
  // A place that is malformed, or whose number has no argument, stays as it was written instead of
  // raising an error.
  for (const char* text : {"{", "}", "{}", "{0", "{1}", "{-1}", "{x}", "{99999999999}"})
    EXPECT_EQ(Format(text, 7), text);
  EXPECT_EQ(Format("{a {0}", 7), "{a 7");
}

}  // namespace
}  // namespace ladle::base
