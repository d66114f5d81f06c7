// Room for the product of two decimal coefficients. It has only the operations that Decimal needs, because
// a general wide integer spends longer on one division than the game may spend on a whole sum.
#pragma once

#include <bit>
#include <cstdint>

namespace ladle::base {

__extension__ using Uint128 = unsigned __int128;

constexpr std::uint64_t Low64(Uint128 value) { return static_cast<std::uint64_t>(value); }
constexpr std::uint64_t High64(Uint128 value) { return static_cast<std::uint64_t>(value >> 64); }
constexpr Uint128 Join64(std::uint64_t high, std::uint64_t low) { return Uint128{high} << 64 | low; }

struct Uint192 {
  std::uint64_t top = 0;
  Uint128 rest = 0;

  // Both factors are below 2^96.
  static constexpr Uint192 Product(Uint128 a, Uint128 b) {
    const Uint128 middle = Uint128{Low64(a)} * High64(b) + Uint128{High64(a)} * Low64(b);
    return Uint192{High64(a) * High64(b), Uint128{Low64(a)} * Low64(b)} +
           Uint192{High64(middle), middle << 64};
  }

  constexpr int BitWidth() const {
    if (top != 0) return 192 - std::countl_zero(top);
    return High64(rest) != 0 ? 128 - std::countl_zero(High64(rest)) : 64 - std::countl_zero(Low64(rest));
  }

  // Divides in place and gives the remainder.
  constexpr std::uint64_t DivideBy(std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    const auto divideLimb = [&](std::uint64_t limb) {
      const std::uint64_t quotient =
          remainder == 0 ? limb / divisor : Low64(Join64(remainder, limb) / divisor);
      remainder = limb - quotient * divisor;
      return quotient;
    };
    top = divideLimb(top);
    const std::uint64_t high = divideLimb(High64(rest));
    rest = Join64(high, divideLimb(Low64(rest)));
    return remainder;
  }

  friend constexpr Uint192 operator+(Uint192 a, Uint192 b) {
    const Uint128 sum = a.rest + b.rest;
    return {a.top + b.top + (sum < a.rest), sum};
  }
  friend constexpr Uint192 operator-(Uint192 a, Uint192 b) {
    return {a.top - b.top - (a.rest < b.rest), a.rest - b.rest};
  }
  friend constexpr bool operator<(Uint192 a, Uint192 b) {
    return a.top != b.top ? a.top < b.top : a.rest < b.rest;
  }
};

}  // namespace ladle::base
