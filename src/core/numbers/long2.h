// A lighter big number than `Long3`: a float `x` times 10 to the power `y`. While `y` is above 0 the
// mantissa is kept near 1000; a smaller value is a plain float at power 0. Its text is "mantissa,power".
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ladle::core {

struct Long2 {
  static constexpr int kDigit = 3;
  static const Long2 zero;
  static const Long2 one;

  float x = 0;
  std::int64_t y = 0;

  constexpr Long2() = default;
  explicit Long2(double value);
  Long2(float mantissa, std::int64_t exponent);
  // A malformed text is logged as an error and gives zero.
  explicit Long2(std::string_view text);

  // The pair as it stands, not normalised.
  static constexpr Long2 Raw(float mantissa, std::int64_t exponent) {
    Long2 value;
    value.x = mantissa;
    value.y = exponent;
    return value;
  }

  std::string ToString() const;
  // The same pair. Unlike `==`, it tells zeros of different powers apart.
  bool Equals(const Long2& other) const { return x == other.x && y == other.y; }
  std::int32_t GetHashCode() const;
};

inline constexpr Long2 Long2::zero{};
inline constexpr Long2 Long2::one = Long2::Raw(1, 0);

Long2 operator+(Long2 a, Long2 b);
Long2 operator-(Long2 a, Long2 b);
Long2 operator-(Long2 a);
Long2 operator*(Long2 a, Long2 b);
inline Long2 operator*(Long2 a, float factor) { return a * Long2::Raw(factor, 0); }
// Dividing by zero logs an error and gives `a`.
Long2 operator/(Long2 a, Long2 b);
inline Long2 operator/(Long2 a, float divisor) { return a / Long2::Raw(divisor, 0); }

inline bool operator==(Long2 a, Long2 b) { return a.Equals(b) || (a.x == 0 && b.x == 0); }
inline std::partial_ordering operator<=>(Long2 a, Long2 b) { return (a - b).x <=> 0; }

}  // namespace ladle::core
