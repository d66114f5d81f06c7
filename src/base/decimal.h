// An exact base-10 number: a sign, a 96-bit coefficient and 0 to 28 decimal places. It keeps the trailing
// zeros of its scale (12.50 stays 12.50, and equals 12.5). A result with too many digits is rounded to
// the nearest that fits, ties to even; one too large throws std::overflow_error, and a division by zero
// std::domain_error.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/uint192.h"

namespace ladle::base {

namespace decimal_detail {

// 10^0 to 10^37.
template <class Number>
inline constexpr auto kTens = [] {
  std::array<Number, 38> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

}  // namespace decimal_detail

enum class Rounding { HalfEven, HalfAwayFromZero, TowardZero, Floor, Ceiling };

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;
  template <std::integral Integer>
  constexpr Decimal(Integer value) : low_(static_cast<std::uint64_t>(value)) {
    if constexpr (std::signed_integral<Integer>) {
      negative_ = value < 0;
      if (negative_) low_ = 0 - low_;
    }
  }
  // Keeps 7 significant digits, less trailing zeros.
  explicit Decimal(float value);
  // Keeps 15 significant digits, less trailing zeros.
  explicit Decimal(double value);

  // `units` / 10^`scale`: `Scaled(180, 2)` is 1.80.
  static constexpr Decimal Scaled(std::int64_t units, int scale) {
    Decimal result(units);
    result.scale_ = static_cast<std::uint8_t>(scale);
    return result;
  }

  // Reads an optional sign, digits with an optional point, and an optional exponent, with any white space
  // around them. `Parse` throws FormatError where `TryParse` gives nothing.
  static Decimal Parse(std::string_view text);
  static std::optional<Decimal> TryParse(std::string_view text);

  // Every digit of the scale, and never an exponent.
  std::string ToString() const;
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  // These drop the fraction, and throw std::overflow_error when the rest does not fit.
  int ToInt() const;
  std::int64_t ToInt64() const;

  constexpr int Scale() const { return scale_; }
  constexpr bool IsZero() const { return low_ == 0 && high_ == 0; }
  constexpr int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
  // `*this < 10^exponent`, for an exponent of -28 to 9, without the work of a comparison.
  constexpr bool IsBelowTenTo(int exponent) const {
    const int places = scale_ + exponent;
    if (negative_) return true;
    // Then the power has more places than this, which is below it only when it is 0.
    if (places < 0) return IsZero();
    return Join64(high_, low_) < decimal_detail::kTens<Uint128>[static_cast<std::size_t>(places)];
  }

  Decimal Abs() const { return negative_ ? -*this : *this; }
  Decimal Round(int places = 0, Rounding rounding = Rounding::HalfEven) const;
  Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
  Decimal Floor() const { return Round(0, Rounding::Floor); }
  Decimal Ceiling() const { return Round(0, Rounding::Ceiling); }
  // The same value with no trailing zeros after the point.
  Decimal Trimmed() const;

  constexpr Decimal operator-() const {
    Decimal result = *this;
    result.negative_ = !negative_ && !IsZero();
    return result;
  }
  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
  friend Decimal operator*(Decimal a, Decimal b);
  // An exact quotient has as few places as it needs, but no fewer than `a` has more than `b`.
  friend Decimal operator/(Decimal a, Decimal b);
  // `*this / 10^exponent` to the digit, for an exponent of 0 to 19. Mostly the point just moves.
  Decimal DividedByTenTo(int exponent) const {
    // An odd coefficient has no zero to drop.
    if (low_ % 2 == 1 && scale_ + exponent <= kMaxScale) return WithScale(scale_ + exponent);
    return DividedByTenTo(*this, exponent);
  }
  // `*this * Scaled(1, places)`, for 0 to 28 places. Unless the scale would pass 28, the point just moves.
  Decimal ShiftedDown(int places) const {
    return scale_ + places <= kMaxScale ? WithScale(scale_ + places) : *this * Scaled(1, places);
  }
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  Decimal& operator*=(Decimal other) { return *this = *this * other; }
  Decimal& operator/=(Decimal other) { return *this = *this / other; }

  friend std::weak_ordering operator<=>(Decimal a, Decimal b);
  friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }

 private:
  friend struct DecimalParts;

  // Out of line, and by value, which keeps the caller's copy in registers.
  static Decimal DividedByTenTo(Decimal value, int exponent);
  constexpr Decimal WithScale(int scale) const {
    Decimal result = *this;
    result.scale_ = static_cast<std::uint8_t>(scale);
    return result;
  }

  std::uint64_t low_ = 0;
  std::uint32_t high_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;
};

}  // namespace ladle::base
