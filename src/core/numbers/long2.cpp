/*
 * Does arithmetic on floats scaled by powers of ten. The operators work on raw pairs and then
 * normalise: ExcessDigits measures how far the mantissa is from 1000, the power takes up the
 * difference, and WithoutNegativePower folds a power below 0 back into the mantissa. The two
 * normalisers differ in how they treat zero: ZeroOrNormalised gives the plain zero,
 * NormalisedLong2 one that may keep a power.
 */
#include "core/numbers/long2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "base/text.h"
#include "core/numbers/pair_hash.h"

namespace ladle::core {

namespace {

float TimesTenTo(double mantissa, std::int64_t exponent) {
  return static_cast<float>(mantissa * std::pow(10.0, static_cast<double>(exponent)));
}

// By how many powers of ten a mantissa lies above its normal size.
std::int64_t ExcessDigits(double mantissa) {
  // Rounds to the nearest power, so a normal mantissa lies between about 316 and 3162: 2000 has an
  // excess of 0, 5000 of 1 and becomes 500. The mantissa must not be 0, which has no logarithm.
  return std::llrint(std::log10(std::abs(mantissa)) - Long2::kDigit);
}

Long2 WithoutNegativePower(double x, std::int64_t y) {
  // 5 at power 0 is first normalised to 500 at power -2, and comes back here as 5 at power 0.
  return y < 0 ? Long2::Raw(TimesTenTo(x, y), 0) : Long2::Raw(static_cast<float>(x), y);
}

Long2 NormalisedLong2(double x, std::int64_t y) {
  if (x == 0) return WithoutNegativePower(0, y - Long2::kDigit);
  const std::int64_t excess = ExcessDigits(x);
  return WithoutNegativePower(x / std::pow(10.0, static_cast<double>(excess)), y + excess);
}

Long2 ZeroOrNormalised(double x, std::int64_t y) { return x == 0 ? Long2::zero : NormalisedLong2(x, y); }

// The sum of the mantissas at the larger of the powers.
Long2 RawSum(Long2 a, Long2 b) {
  // The smaller operand is shifted down: 1000 at power 5 plus 1000 at power 2 is 1001 at power 5.
  // One that is too small for a float's precision adds nothing.
  const std::int64_t exponent = std::max(a.y, b.y);
  return Long2::Raw(TimesTenTo(a.x, a.y - exponent) + TimesTenTo(b.x, b.y - exponent), exponent);
}

}  // namespace

Long2::Long2(double value) : Long2(ZeroOrNormalised(value, 0)) {}

Long2::Long2(float mantissa, std::int64_t exponent) : Long2(NormalisedLong2(mantissa, exponent)) {}

Long2::Long2(std::string_view text) {
  const std::vector<std::string> parts = base::Split(text, ',');
  const std::optional<double> mantissa = base::TryParseDouble(parts[0]);
  const std::optional<std::int64_t> exponent = parts.size() > 1 ? base::TryParseInt64(parts[1]) : 0;
  // The limit on the power leaves room for the excess added below, which a float's range keeps
  // under 38, so the sum cannot overflow.
  if (!mantissa || !exponent || std::abs(*mantissa) > std::numeric_limits<float>::max() ||
      *exponent > std::numeric_limits<std::int64_t>::max() - std::numeric_limits<float>::max_exponent10) {
    base::LogError("long {}溢出{}", text, "not a number that fits");
    return;
  }
  if (*mantissa == 0) return;
  // A text's mantissa is only ever shrunk: "1234567,2" becomes 1234.567 at power 5, while "5,2"
  // stays as written.
  const std::int64_t excess = std::max<std::int64_t>(ExcessDigits(*mantissa), 0);
  *this = WithoutNegativePower(TimesTenTo(*mantissa, -excess), *exponent + excess);
}

std::string Long2::ToString() const {
  const std::string whole = std::to_string(static_cast<std::int64_t>(x));
  if (whole.size() <= kDigit) return fmt::format("{},{}", whole, y);
  return fmt::format("{},{}", std::trunc(x) / 1000, y);
}

std::int32_t Long2::GetHashCode() const { return PairHash(static_cast<std::int32_t>(x), y); }

Long2 operator+(Long2 a, Long2 b) {
  const Long2 sum = RawSum(a, b);
  return ZeroOrNormalised(sum.x, sum.y);
}

Long2 operator-(Long2 a, Long2 b) {
  const Long2 difference = RawSum(a, Long2::Raw(-b.x, b.y));
  // Equal operands give a zero that can have a power above 0, which `==` accepts as zero but
  // Equals does not.
  return NormalisedLong2(difference.x, difference.y);
}

Long2 operator-(Long2 a) { return NormalisedLong2(-a.x, a.y); }

Long2 operator*(Long2 a, Long2 b) { return ZeroOrNormalised(double{a.x} * b.x, a.y + b.y); }

Long2 operator/(Long2 a, Long2 b) {
  if (b.x == 0) {
    base::LogError("被除数为零");
    return a;
  }
  return ZeroOrNormalised(double{a.x} / b.x, a.y - b.y);
}

}  // namespace ladle::core
