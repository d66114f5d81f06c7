// An amount that outgrows 64 bits, such as gold: `x` times 1000 to the power `y`. In text the power is
// written as letters: 1.5a is 1500, 2b two million, and so on through z and aa to zz.
//
// Results are normalised to 1 <= x < 1000, but for a fraction at power 0 and for a negative difference,
// which is good only for its sign. A parsed value stays as it was written.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/decimal.h"

namespace ladle::core {

struct Long3 {
  static constexpr int kDigit = 3;  // decimal digits in one step of `y`
  static const Long3 zero;
  static const Long3 one;

  base::Decimal x;
  std::int64_t y = 0;

  constexpr Long3() = default;
  explicit Long3(std::string_view text) { SetValue(text); }
  explicit Long3(int value) : Long3(std::int64_t{value}) {}
  explicit Long3(std::int64_t value);
  explicit Long3(double value);
  Long3(base::Decimal mantissa, std::int64_t exponent);
  template <std::floating_point Mantissa>
  Long3(Mantissa mantissa, std::int64_t exponent) : Long3(base::Decimal(mantissa), exponent) {}

  // The pair as it stands, not normalised.
  static constexpr Long3 Raw(base::Decimal mantissa, std::int64_t exponent) {
    Long3 value;
    value.x = mantissa;
    value.y = exponent;
    return value;
  }

  // Reads "12.5ab", skipping whatever is neither digit nor letter. The strict form "12.5|ab" throws
  // base::FormatError for a malformed number.
  void SetValue(std::string_view text);
  void SetValue(std::int64_t value) { *this = Raw(value, 0); }

  // For storage: every digit.
  std::string ToString() const;
  // For display: whole below 1000, else with up to two rounded decimals.
  std::string ToDisplayString() const;
  // For display: three significant digits, cut off.
  std::string ToFormatString() const;
  double ToDouble() const;

  // A negative power has no letters, so it is moved into the mantissa before a value is written.
  Long3 Folded() const;
  bool IsZero() const { return x.IsZero(); }
  // The same pair. Unlike `==`, it tells zeros of different powers apart.
  bool Equals(const Long3& other) const { return y == other.y && x == other.x; }
  std::int32_t GetHashCode() const;
};

inline constexpr Long3 Long3::zero{};
inline constexpr Long3 Long3::one = Long3::Raw(1, 0);

Long3 operator+(const Long3& a, const Long3& b);
Long3 operator-(const Long3& a, const Long3& b);
Long3 operator-(const Long3& a);
Long3 operator*(const Long3& a, const Long3& b);
// Dividing by zero logs an error and gives `a`.
Long3 operator/(const Long3& a, const Long3& b);

template <class T>
concept PlainNumber = std::integral<T> || std::floating_point<T>;

// A float counts with 7 significant digits and a double with 15.
template <PlainNumber Number>
Long3 operator*(const Long3& a, Number factor) {
  return a * Long3::Raw(base::Decimal(factor), 0);
}

template <PlainNumber Number>
Long3 operator/(const Long3& a, Number divisor) {
  return a / Long3::Raw(base::Decimal(divisor), 0);
}

inline Long3& operator+=(Long3& a, const Long3& b) { return a = a + b; }
inline Long3& operator-=(Long3& a, const Long3& b) { return a = a - b; }
template <class Factor>
Long3& operator*=(Long3& a, const Factor& factor) {
  return a = a * factor;
}
template <class Divisor>
Long3& operator/=(Long3& a, const Divisor& divisor) {
  return a = a / divisor;
}

// Equality is of the pairs, so a parsed 1500 is not == 1.5a; the order is of the amounts.
inline bool operator==(const Long3& a, const Long3& b) { return a.Equals(b) || (a.IsZero() && b.IsZero()); }
std::weak_ordering operator<=>(const Long3& a, const Long3& b);
template <PlainNumber Number>
std::partial_ordering operator<=>(const Long3& a, Number b) {
  return a.ToDouble() <=> static_cast<double>(b);
}

}  // namespace ladle::core
