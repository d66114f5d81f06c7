/*
 * Checks the decimal type, a whole coefficient below 2^96 with up to 28 decimal places. A table
 * pins down the scale and the ties of single results, and random pairs are then compared with
 * exact integers of unlimited size. The rest covers text, conversion from binary floating point,
 * rounding and what has to be refused.
 */
#include "base/decimal.h"

#include <cmath>
#include <limits>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/random.h"
#include "base/text.h"

namespace ladle::base {
namespace {

// This is 2^96 - 1, the largest coefficient.
constexpr const char* kLargest = "79228162514264337593543950335";

// Whatever is not a plus, a minus or an asterisk divides.
Decimal Apply(Decimal a, char operation, Decimal b) {
  return operation == '+' ? a + b : operation == '-' ? a - b : operation == '*' ? a * b : a / b;
}

// Sums keep the longer scale and products add theirs up, so 1.80 times -2.0 has three places. Ties
// go to the even digit: 2.5 units of the last place become 2. In the last case the sum is
// ...033.56. With one place its coefficient would be one above the largest, so no place is left
// and it becomes ...034.
TEST(Decimal, ArithmeticKeepsItsScaleAndRoundsToWhatFits) {
  const struct {
    const char* a;
    char operation;
    const char* b;
    const char* result;
  } cases[] = {
      {"12.50", '+', "1", "13.50"},
      {"0.1", '-', "0.10", "0.00"},
      {"1.5", '-', "4", "-2.5"},
      {"1.80", '*', "-2.0", "-3.600"},
      {"1234.5", '/', "1000", "1.2345"},
      {"1000", '/', "1000", "1"},
      {"12.500", '/', "5", "2.500"},
      {"100", '/', "0.001", "100000"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"100", '/', "3", "33.333333333333333333333333333"},
      {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
      {kLargest, '-', "0.5", "79228162514264337593543950334"},
      {"7922816251426433759354395033.5", '+', "0.06", "7922816251426433759354395034"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Apply(Decimal::Parse(c.a), c.operation, Decimal::Parse(c.b)).ToString(), c.result)
        << c.a << c.operation << c.b;
  }
}

TEST(Decimal, EveryResultIsTheNearestThatFits) {
  using Integer =
      boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
  const auto tenTo = [](int exponent) { return pow(Integer(10), exponent); };
  // Gives a value as a whole number of units of 10^-28, the finest step there is, so that values
  // of any scale can be compared exactly.
  const auto units = [&](Decimal value) {
    const std::string digits = ReplaceAll(value.Abs().ToString(), ".", "");
    // The 1 in front keeps leading zeros from being read as the mark of an octal number. For 0.05
    // the digits are 005, and 1005 - 1000 gives 5.
    const Integer coefficient = Integer("1" + digits) - tenTo(static_cast<int>(digits.size()));
    return coefficient * value.Sign() * tenTo(Decimal::kMaxScale - value.Scale());
  };
  Random random(1);
  const auto draw = [&] {
    // The first digit is 1 to 9 and the smallest exponent is -28, so no value drawn is zero and
    // each can serve as a divisor.
    std::string text = std::to_string(random.Range(1, 10) * (random.Range(0, 2) * 2 - 1));
    for (int digits = random.Range(0, 29); digits > 0; --digits) text += std::to_string(random.Range(0, 10));
    return Decimal::Parse(text + "e" + std::to_string(random.Range(-28, 0)));
  };
  const Integer one = tenTo(Decimal::kMaxScale);
  const Integer limit = Integer(1) << 96;

  for (int i = 0; i < 4000; ++i) {
    const Decimal a = draw();
    const Decimal b = draw();
    // The operations take turns, so each gets 1000 of the 4000 pairs.
    const char operation = "+-*/"[i % 4];
    const Integer x = units(a);
    const Integer y = units(b);
    ASSERT_EQ(a < b, x < y);
    const int places = i % 20;
    ASSERT_EQ(a.DividedByTenTo(places).ToString(),
              (a / Decimal::Parse("1e" + std::to_string(places))).ToString())
        << a.ToString() << " / 10^" << places;
    ASSERT_EQ(a.ShiftedDown(i % 29).ToString(), (a * Decimal::Scaled(1, i % 29)).ToString());
    const int exponent = i % 38 - 28;
    ASSERT_EQ(a.IsBelowTenTo(exponent), a < Decimal::Parse("1e" + std::to_string(exponent)))
        << a.ToString() << " < 10^" << exponent;
    // The exact result, in units of 10^-28, is exact / per.
    const Integer exact = operation == '+'   ? x + y
                          : operation == '-' ? x - y
                          : operation == '*' ? x * y
                                             : x * one;
    // A product of two values in units is in units of 10^-56 and has to be divided by 10^28. A
    // quotient has lost its unit, which is why x was multiplied by 10^28 above.
    const Integer per = operation == '*' ? one : operation == '/' ? y : Integer(1);
    // Finds the weight of the last digit that the result can keep: the smallest power of ten with
    // which the coefficient stays below 2^96. 100 / 3 is about 3.3 * 10^29 units, which is too
    // much, so the last place weighs 10 and 27 decimals remain. A weight above 10^28 would mean
    // dropping digits before the point, and that is an overflow.
    Integer lastPlace = 1;
    while (abs(exact) >= limit * lastPlace * abs(per)) lastPlace *= 10;
    if (lastPlace > one) {
      ASSERT_THROW(Apply(a, operation, b), std::overflow_error);
    } else {
      // The error may be half of the last place at most. Both sides are multiplied by 2 and by the
      // divisor, so the check needs no division and stays exact.
      ASSERT_TRUE(abs(units(Apply(a, operation, b)) * per - exact) * 2 <= lastPlace * abs(per))
          << a.ToString() << operation << b.ToString();
    }
  }
}

// 18446744073709551615 is the largest number of 64 bits, and the next text is the first that needs
// more.
TEST(Decimal, ItsTextReadsBackTheSameOnEitherSideOf64Bits) {
  for (const char* text : {"7", "-0.05", "0.0000000000000000000000000001", "18446744073709551615",
                           "18446744073709551616", "-1844674407370955161.6", "-0.18446744073709551616",
                           "12345678901234567890.12", kLargest, "-7.9228162514264337593543950335"}) {
    EXPECT_EQ(Decimal::Parse(text).ToString(), text);
  }
}

TEST(Decimal, FloatsKeepSevenDigitsAndDoublesFifteen) {
  EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
  EXPECT_EQ(Decimal(-1.23456789f).ToString(), "-1.234568");
  EXPECT_EQ(Decimal(123456792.f).ToString(), "123456800");
  EXPECT_EQ(Decimal(0.1 + 0.2).ToString(), "0.3");
  EXPECT_EQ(Decimal(1e-30).ToString(), "0");
  for (int exponent = -28; exponent <= 28; ++exponent) {
    const std::string power = "e" + std::to_string(exponent);
    EXPECT_EQ(Decimal(std::stod("1" + power)).ToString(), Decimal::Parse("1" + power).ToString());
    // The number has 14 decimals of its own, so with an exponent below -14 its last digits would
    // lie beyond the 28th place.
    if (exponent < -14) continue;
    EXPECT_EQ(Decimal(std::stod("1.23456789012345" + power)), Decimal::Parse("1.23456789012345" + power));
  }
}

// Without a mode, ties go to the even neighbour: -2.5 becomes -2 and 3.5 becomes 4. A result of
// zero loses its minus sign.
TEST(Decimal, RoundsInEachWay) {
  const Decimal value = Decimal::Parse("-2.5");
  EXPECT_EQ(value.Round().ToInt(), -2);
  EXPECT_EQ(value.Round(0, Rounding::HalfAwayFromZero).ToInt(), -3);
  EXPECT_EQ(value.Floor().ToInt(), -3);
  EXPECT_EQ(value.Ceiling().ToInt(), -2);
  EXPECT_EQ(Decimal::Parse("-0.4").Round().ToString(), "0");
  EXPECT_EQ(Decimal::Parse("3.5").Round(), 4);
}

TEST(Decimal, RefusesWhatDoesNotFitOrParse) {
  // The largest value is odd, so the tie rounds up to a number that no longer fits.
  EXPECT_THROW(Decimal::Parse(kLargest) + Decimal::Parse("0.5"), std::overflow_error);
  EXPECT_THROW(Decimal(1) / 0, std::domain_error);
  EXPECT_THROW(Decimal(1e29), std::overflow_error);
  EXPECT_THROW(Decimal(std::nan("")), std::overflow_error);
  EXPECT_THROW(Decimal(3'000'000'000).ToInt(), std::overflow_error);
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  // The smallest 64-bit integer has no positive counterpart of the same type, so it must get
  // through without being negated as one.
  EXPECT_EQ(Decimal(kLeast).ToInt64(), kLeast);
  for (const char* text :
       {"", ".", "-", "1.2.3", "1a", "1e", "1e2000000000", "79228162514264337593543950336"}) {
    EXPECT_THROW(Decimal::Parse(text), FormatError) << text;
  }
}

}  // namespace
}  // namespace ladle::base
