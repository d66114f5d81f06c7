// Room for the product of two decimal coefficients. It has only the operations that Decimal needs, because
// a general wide integer spends longer on one division than the game may spend on a whole sum.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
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

  // Divides in place by 10^`digits`, 1 to 19 of them, and gives the remainder.
  constexpr std::uint64_t DivideByTenTo(int digits);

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

namespace uint192_detail {

// A power of ten, shifted until its top bit is set, with its reciprocal floor((2^128 - 1) / divisor) - 2^64.
// Multiplying by the reciprocal takes a few cycles where the processor's division takes tens.
struct Divisor {
  std::uint64_t divisor = 0;
  std::uint64_t reciprocal = 0;
  int shift = 0;
};

inline constexpr auto kPowersOfTen = [] {
  std::array<Divisor, 20> powers{};
  std::uint64_t power = 1;
  for (std::size_t digits = 1; digits < powers.size(); ++digits) {
    power *= 10;
    const int shift = std::countl_zero(power);
    const std::uint64_t divisor = power << shift;
    powers[digits] = {divisor, Low64(Join64(~divisor, ~std::uint64_t{0}) / divisor), shift};
  }
  return powers;
}();

// (remainder, limb) / divisor, for a remainder below the divisor; leaves the new remainder behind.
constexpr std::uint64_t DivideStep(std::uint64_t& remainder, std::uint64_t limb, const Divisor& by) {
  const Uint128 estimate = Uint128{by.reciprocal} * remainder + Join64(remainder + 1, limb);
  std::uint64_t quotient = High64(estimate);
  std::uint64_t rest = limb - quotient * by.divisor;
  if (rest > Low64(estimate)) {
    --quotient;
    rest += by.divisor;
  }
  if (rest >= by.divisor) {
    ++quotient;
    rest -= by.divisor;
  }
  remainder = rest;
  return quotient;
}

}  // namespace uint192_detail

constexpr std::uint64_t Uint192::DivideByTenTo(int digits) {
  const uint192_detail::Divisor& by = uint192_detail::kPowersOfTen[static_cast<std::size_t>(digits)];
  // The dividend is shifted as the divisor was, into a fourth limb on top. Limbs in locals, not in an array,
  // stay in registers.
  const int shift = by.shift;
  std::uint64_t first = top;
  std::uint64_t second = High64(rest);
  std::uint64_t third = Low64(rest);
  std::uint64_t remainder = 0;
  if (shift != 0) {
    remainder = first >> (64 - shift);
    first = first << shift | second >> (64 - shift);
    second = second << shift | third >> (64 - shift);
    third <<= shift;
  }
  top = uint192_detail::DivideStep(remainder, first, by);
  const std::uint64_t high = uint192_detail::DivideStep(remainder, second, by);
  rest = Join64(high, uint192_detail::DivideStep(remainder, third, by));
  return remainder >> shift;
}

}  // namespace ladle::base
