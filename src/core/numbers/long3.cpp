/*
 * Does arithmetic on decimals scaled by powers of 1000. Sums and comparisons first bring both
 * operands to the larger power with MantissaAt, while products and quotients combine mantissas and
 * powers directly. Results of the operators go through ArithmeticResult, those of the constructors
 * through Normalised.
 */
#include "core/numbers/long3.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "core/numbers/pair_hash.h"

namespace ladle::core {

using base::Decimal;

namespace {

constexpr int kStep = 1000;

// The mantissa as it reads at a power that is not below its own.
Decimal MantissaAt(const Long3& value, std::int64_t exponent) {
  // 5 at power 0, read at power 2, moves down 6 places to 0.000005. Beyond the scale a Decimal can
  // hold, nothing of it is left and it counts as zero.
  const std::int64_t places = (exponent - value.y) * Long3::kDigit;
  if (places == 0) return value.x;
  if (places > Decimal::kMaxScale) return {};
  return value.x.ShiftedDown(static_cast<int>(places));
}

// Both ways give the same value. A long mantissa keeps the zeros that dividing drops.
Decimal StepDown(Decimal x) {
  constexpr int kLongScale = 20;
  return x.Scale() >= kLongScale ? x.ShiftedDown(Long3::kDigit) : x.DividedByTenTo(Long3::kDigit);
}

Long3 Normalised(Decimal x, std::int64_t y) {
  if (x.IsZero()) return {};
  // A negative mantissa keeps the power it came with, so its size must not be judged by the power
  // alone.
  if (x.Sign() < 0) return Long3::Raw(x, y);
  const std::int64_t given = y;
  for (; !x.IsBelowTenTo(Long3::kDigit); ++y) x = StepDown(x);
  // Shrinking stops at 1 or above, so growing is tried only if no step was taken. 1500 at power 0
  // becomes 1.5 at power 1, and 0.0025 at power 2 becomes 2.5 at power 1.
  if (y == given) {
    for (; x.IsBelowTenTo(0); --y) x *= kStep;
  }
  return Long3::Raw(x, y);
}

Long3 ArithmeticResult(Decimal x, std::int64_t y) {
  // A fraction at power 0 stays there: 1 divided by 2 is 0.5 at power 0, where Normalised would
  // make it 500 at power -1.
  return y == 0 && x.IsBelowTenTo(0) ? Long3::Raw(x.IsZero() ? Decimal() : x, 0) : Normalised(x, y);
}

}  // namespace

// Passes through a double, which rounds integers beyond 2^53. SetValue takes the integer as it
// stands.
Long3::Long3(std::int64_t value) : Long3(static_cast<double>(value)) {}

Long3::Long3(double value) {
  // The length of the whole part gives the power before the Decimal is made, so a huge double is
  // scaled down first: 1234567 has 7 digits, hence power 2 and mantissa 1.234567.
  const auto digits = static_cast<int>(fmt::formatted_size("{:.0f}", std::trunc(value)));
  const int exponent = (digits - 1) / kDigit;
  *this = Normalised(Decimal(value / std::pow(double{kStep}, exponent)), exponent);
}

Long3::Long3(Decimal mantissa, std::int64_t exponent) : Long3(Normalised(mantissa, exponent)) {}

double Long3::ToDouble() const {
  // For a zero at a very large power the product would be 0 times infinity, which is not a number.
  return IsZero() ? 0 : x.ToDouble() * std::pow(double{kStep}, static_cast<double>(y));
}

Long3 Long3::Folded() const { return y < 0 ? Raw(MantissaAt(*this, 0), 0) : *this; }

std::int32_t Long3::GetHashCode() const { return PairHash(x.ToInt(), y); }

Long3 operator+(const Long3& a, const Long3& b) {
  const std::int64_t exponent = std::max(a.y, b.y);
  return ArithmeticResult(MantissaAt(a, exponent) + MantissaAt(b, exponent), exponent);
}

Long3 operator-(const Long3& a, const Long3& b) { return a + Long3::Raw(-b.x, b.y); }

Long3 operator-(const Long3& a) { return ArithmeticResult(-a.x, a.y); }

Long3 operator*(const Long3& a, const Long3& b) { return ArithmeticResult(a.x * b.x, a.y + b.y); }

Long3 operator/(const Long3& a, const Long3& b) {
  if (b.IsZero()) {
    base::LogError("被除数为零");
    return a;
  }
  return ArithmeticResult(a.x / b.x, a.y - b.y);
}

std::weak_ordering operator<=>(const Long3& a, const Long3& b) {
  // Zero is smaller than any amount, also than one too small to show at zero's power.
  if (a.IsZero() || b.IsZero()) return a.x <=> b.x;
  const std::int64_t exponent = std::max(a.y, b.y);
  return MantissaAt(a, exponent) <=> MantissaAt(b, exponent);
}

}  // namespace ladle::core
