// The hash that both big-number types make of their mantissa and exponent.
#pragma once

#include <cstdint>

namespace ladle::core {

constexpr std::int32_t PairHash(std::int32_t wholeMantissa, std::int64_t exponent) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(wholeMantissa) * 73856093U) ^
                                   (static_cast<std::uint32_t>(exponent) * 19349663U));
}

}  // namespace ladle::core
