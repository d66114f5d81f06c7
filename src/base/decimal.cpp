/*
 * Does the arithmetic, rounding and conversions of Decimal on plain unsigned integers, with scale
 * and sign carried beside them. The operators scale or multiply coefficients in 192 bits and pass
 * the wide result to Fit, which packs it directly or lets RoundToFit shed digits first. Parsing
 * and division gather more digits than a coefficient holds and pass on whether anything nonzero
 * was left out, so that a tie is judged on the true value.
 */
#include "base/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/text.h"

namespace ladle::base {

// Takes a decimal apart and puts one together.
struct DecimalParts {
  static Uint128 Coefficient(Decimal value) { return Join64(value.high_, value.low_); }

  static Decimal Make(Uint128 coefficient, int scale, bool negative) {
    Decimal value;
    value.low_ = Low64(coefficient);
    value.high_ = static_cast<std::uint32_t>(High64(coefficient));
    value.scale_ = static_cast<std::uint8_t>(scale);
    // Zero drops its sign, since the ordering looks at signs before digits and would put -0 below
    // 0.
    value.negative_ = negative && coefficient != 0;
    return value;
  }
};

namespace {

constexpr int kCoefficientBits = 96;
constexpr Uint128 kCoefficientLimit = Uint128{1} << kCoefficientBits;
constexpr int kDigitsIn64Bits = 19;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

constexpr Uint128 TenTo(int exponent) {
  return decimal_detail::kTens<Uint128>[static_cast<std::size_t>(exponent)];
}

// bits x log10(2), rounded down; it may fall short by one.
constexpr int DigitsInBits(int bits) { return bits * 77 >> 8; }

[[noreturn]] void ThrowOverflow() { throw std::overflow_error("the number is too large"); }

// How many digits must go, at the least, for a value to fit.
int ExcessDigits(Uint192 value, int scale) {
  // A width of 96 + e bits means at least 2^(95 + e), so the value must shrink by more than 2^(e -
  // 1). At 97 bits that asks for 1 digit, at 192 bits for 29. This never asks for too many, but
  // may leave the value too wide, so the caller asks again.
  const int excessBits = value.BitWidth() - kCoefficientBits;
  return std::max(scale - Decimal::kMaxScale, excessBits > 0 ? DigitsInBits(excessBits - 1) + 1 : 0);
}

// `inexact` says that the true value lies a little above `value`.
Decimal RoundToFit(Uint192 value, int scale, bool negative, bool inexact) {
  std::uint64_t remainder = 0;
  std::uint64_t half = 1;
  while (const int digits = std::min(ExcessDigits(value, scale), kDigitsIn64Bits)) {
    // A remainder from an earlier pass now lies below the digits being cut. All that matters is
    // whether it was zero, because that decides if an apparent tie is really above the half.
    inexact = inexact || remainder != 0;
    remainder = value.DivideByTenTo(digits);
    half = Low64(TenTo(digits)) / 2;
    scale -= digits;
  }
  if (scale < 0) ThrowOverflow();
  // An exact tie goes to the even neighbour: 25 cut by one digit gives 2 and 35 gives 4, but 25
  // with `inexact` gives 3.
  if (remainder > half || (remainder == half && (inexact || value.rest % 2 == 1))) ++value.rest;
  // Rounding up can reach 2^96 itself, one more than a coefficient holds, so another digit has to
  // go.
  if (value.rest == kCoefficientLimit) return RoundToFit(value, scale, negative, false);
  return DecimalParts::Make(value.rest, scale, negative);
}

// The short way for results that already fit. `inexact` is not looked at there, so a caller may
// set it only for a value that has digits to lose, as parsing and division do.
inline Decimal Fit(Uint192 value, int scale, bool negative, bool inexact = false) {
  const bool fits = value.top == 0 && value.rest < kCoefficientLimit && scale <= Decimal::kMaxScale;
  return fits ? DecimalParts::Make(value.rest, scale, negative) : RoundToFit(value, scale, negative, inexact);
}

// The coefficient of `value` at a scale no smaller than its own.
inline Uint192 AtScale(Decimal value, int scale) {
  const Uint128 coefficient = DecimalParts::Coefficient(value);
  if (scale == value.Scale()) return {0, coefficient};
  return Uint192::Product(coefficient, TenTo(scale - value.Scale()));
}

// Tries 8 zeros at a time, then 4, 2 and 1. With 125000 at scale 4 and a least scale of 1, the
// step of 2 leaves 1250 at scale 2, and the step of 1 leaves 125 at scale 1.
template <int kDigits, class Integer>
void DropZeros(Integer& coefficient, int& scale, int leastScale) {
  constexpr auto kDivisor = static_cast<Integer>(TenTo(kDigits));
  // A multiple of 10^n is one of 2^n, which is far cheaper to rule out.
  while (scale - kDigits >= leastScale && coefficient % (1 << kDigits) == 0 && coefficient % kDivisor == 0) {
    coefficient /= kDivisor;
    scale -= kDigits;
  }
  if constexpr (kDigits > 1) DropZeros<kDigits / 2>(coefficient, scale, leastScale);
}

Decimal WithoutZeros(Decimal value, int leastScale) {
  const auto trim = [&](auto coefficient) {
    int scale = value.Scale();
    DropZeros<8>(coefficient, scale, leastScale);
    return DecimalParts::Make(coefficient, scale, value.Sign() < 0);
  };
  const Uint128 coefficient = DecimalParts::Coefficient(value);
  // An odd number ends in no zero.
  if (value.Scale() <= leastScale || coefficient % 2 == 1) return value;
  return High64(coefficient) == 0 ? trim(Low64(coefficient)) : trim(coefficient);
}

Decimal FromFloatingPoint(double value, int digits) {
  const double size = std::abs(value);
  // Put as a negation so that NaN, for which `<` is false, is refused too.
  if (!(size < static_cast<double>(kCoefficientLimit))) ThrowOverflow();
  if (size == 0) return {};
  const auto& powers = decimal_detail::kTens<long double>;
  const auto unitsAt = [&](int scale) { return scale >= 0 ? size * powers[scale] : size / powers[-scale]; };
  // The first guess is above the scale wanted unless capped, and the loop brings it down. For 0.1f
  // and 7 digits it starts at 9 and stops at 7, where the units are 1000000; trimmed, that is 0.1.
  // The cap leaves tiny values with fewer digits.
  int scale = std::min(digits - DigitsInBits(std::ilogb(size)), Decimal::kMaxScale);
  while (unitsAt(scale) >= powers[digits]) --scale;
  const auto units = static_cast<std::uint64_t>(std::llrint(unitsAt(scale)));
  if (scale < 0) return Fit({0, units * TenTo(-scale)}, 0, value < 0);
  return WithoutZeros(DecimalParts::Make(units, scale, value < 0), 0);
}

bool RoundsAway(Rounding rounding, bool negative, Uint128 kept, Uint128 remainder, Uint128 half) {
  switch (rounding) {
    case Rounding::HalfEven:
      return remainder > half || (remainder == half && kept % 2 == 1);
    case Rounding::HalfAwayFromZero:
      return remainder >= half;
    case Rounding::Floor:
      return negative && remainder != 0;
    case Rounding::Ceiling:
      return !negative && remainder != 0;
    case Rounding::TowardZero:
      break;
  }
  return false;
}

// The digits of a written number, as many as it takes to round them correctly.
struct WrittenDigits {
  Uint128 units = 0;
  std::int64_t scale = 0;
  bool inexact = false;
};

std::optional<WrittenDigits> ReadDigits(std::string_view text) {
  // Adding a digit only to units below 10^36 keeps them below 10^37, well within 128 bits, and
  // still gathers more digits than the 29 of the largest coefficient.
  constexpr Uint128 kEnough = TenTo(36);
  WrittenDigits digits;
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    } else if (digits.units < kEnough) {
      digits.units = digits.units * 10 + static_cast<unsigned>(c - '0');
      digits.scale += afterPoint;
    } else {
      digits.inexact = digits.inexact || c != '0';
      // A whole digit left out still makes the number ten times larger, so the scale goes down
      // instead.
      digits.scale -= !afterPoint;
    }
  }
  if (text.empty() || text == ".") return std::nullopt;
  return digits;
}

}  // namespace

Decimal::Decimal(float value) : Decimal(FromFloatingPoint(value, kFloatDigits)) {}

Decimal::Decimal(double value) : Decimal(FromFloatingPoint(value, kDoubleDigits)) {}

Decimal Decimal::Parse(std::string_view text) {
  if (const auto value = TryParse(text)) return *value;
  throw FormatError(fmt::format("\"{}\" is not a decimal number", text));
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t mark = text.find_first_of("eE");
  const auto digits = ReadDigits(text.substr(0, mark));
  const auto exponent = mark == std::string_view::npos ? 0 : TryParseInt(text.substr(mark + 1));
  if (!digits || !exponent) return std::nullopt;

  constexpr std::int64_t kFarOutOfRange = 100;
  // The clamp changes no result: at 100 places the 37 digits at most round to zero, and at -100
  // anything but zero is too large. 1.5e3 arrives as 15 with scale 1 - 3 = -2, which the loop
  // turns into 1500.
  int scale = static_cast<int>(std::clamp(digits->scale - *exponent, -kFarOutOfRange, kFarOutOfRange));
  Uint128 units = digits->units;
  for (; scale < 0; ++scale) {
    if (units >= kCoefficientLimit) return std::nullopt;
    units *= 10;
  }
  try {
    return Fit({0, units}, scale, negative, digits->inexact);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

std::string Decimal::ToString() const {
  const std::size_t width = scale_ + 1;  // with a digit before the point
  std::string text;
  if (high_ == 0) {
    // Most coefficients fit in 64 bits, and those are written out far more cheaply than by formatting.
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), low_).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    if (negative_) text += '-';
    text.append(width > count ? width - count : 0, '0').append(digits, count);
  } else {
    text = fmt::format("{}{:0{}}", negative_ ? "-" : "", DecimalParts::Coefficient(*this), width);
  }
  if (scale_ > 0) text.insert(text.size() - scale_, 1, '.');
  return text;
}

double Decimal::ToDouble() const {
  const double units = high_ == 0 ? static_cast<double>(low_) : static_cast<double>(Join64(high_, low_));
  return (negative_ ? -units : units) / static_cast<double>(decimal_detail::kTens<long double>[scale_]);
}

int Decimal::ToInt() const {
  const std::int64_t value = ToInt64();
  if (!std::in_range<int>(value)) ThrowOverflow();
  return static_cast<int>(value);
}

std::int64_t Decimal::ToInt64() const {
  const Decimal whole = Truncate();
  // The negative side reaches one further, to -2^63, which the unsigned negation below yields
  // without signed overflow.
  const Uint128 largest = Uint128{std::numeric_limits<std::int64_t>::max()} + negative_;
  if (DecimalParts::Coefficient(whole) > largest) ThrowOverflow();
  return static_cast<std::int64_t>(negative_ ? 0 - whole.low_ : whole.low_);
}

Decimal Decimal::Round(int places, Rounding rounding) const {
  places = std::max(places, 0);
  if (places >= scale_) return *this;
  const Uint128 divisor = TenTo(scale_ - places);
  const Uint128 coefficient = DecimalParts::Coefficient(*this);
  const Uint128 kept = coefficient / divisor;
  const bool away = RoundsAway(rounding, negative_, kept, coefficient % divisor, divisor / 2);
  return DecimalParts::Make(kept + away, places, negative_);
}

Decimal Decimal::Trimmed() const { return WithoutZeros(*this, 0); }

Decimal operator+(Decimal a, Decimal b) {
  const int scale = std::max(a.scale_, b.scale_);
  const Uint192 left = AtScale(a, scale);
  const Uint192 right = AtScale(b, scale);
  if (a.negative_ == b.negative_) return Fit(left + right, scale, a.negative_);
  // Coefficients are unsigned, so the smaller is taken from the larger, whose sign wins: 1.5 +
  // -0.25 is 150 - 25 at scale 2, or 1.25.
  return left < right ? Fit(right - left, scale, b.negative_) : Fit(left - right, scale, a.negative_);
}

Decimal operator*(Decimal a, Decimal b) {
  const Uint192 product = Uint192::Product(DecimalParts::Coefficient(a), DecimalParts::Coefficient(b));
  return Fit(product, a.scale_ + b.scale_, a.negative_ != b.negative_);
}

Decimal operator/(Decimal a, Decimal b) {
  if (b.IsZero()) throw std::domain_error("division by zero");
  // Long division, as many digits at a time as 128 bits have room for beside a coefficient.
  constexpr int kStep = 9;
  const Uint128 divisor = DecimalParts::Coefficient(b);
  Uint128 quotient = DecimalParts::Coefficient(a) / divisor;
  Uint128 remainder = DecimalParts::Coefficient(a) - quotient * divisor;
  int scale = a.scale_ - b.scale_;
  const int leastScale = std::max(scale, 0);
  // A negative scale needs more digits even when the division is exact: 1 / 0.25 starts with
  // quotient 0 at scale -2, and one step gives 40000000 at scale 7, trimmed to 4. Leaving with a
  // remainder means too many bits or places, so Fit is sure to round.
  while (quotient < kCoefficientLimit && (scale < 0 || (remainder != 0 && scale <= Decimal::kMaxScale))) {
    remainder *= TenTo(kStep);
    const Uint128 digits = remainder / divisor;
    remainder -= digits * divisor;
    quotient = quotient * TenTo(kStep) + digits;
    scale += kStep;
  }
  return WithoutZeros(Fit({0, quotient}, scale, a.negative_ != b.negative_, remainder != 0), leastScale);
}

Decimal Decimal::DividedByTenTo(Decimal value, int exponent) {
  if (value.scale_ + exponent > kMaxScale) return value / Decimal(Low64(TenTo(exponent)));
  // The quotient is exact, and like every quotient it has as few places as it needs, but not fewer than
  // the dividend.
  return WithoutZeros(value.WithScale(value.scale_ + exponent), value.scale_);
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
  if (a.negative_ != b.negative_) return b.negative_ <=> a.negative_;
  const int scale = std::max(a.scale_, b.scale_);
  // Of two negative numbers the one with the larger coefficient is less, hence the swap.
  const Uint192 left = AtScale(a.negative_ ? b : a, scale);
  const Uint192 right = AtScale(a.negative_ ? a : b, scale);
  if (left < right) return std::weak_ordering::less;
  return right < left ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

}  // namespace ladle::base
