// The letters that stand for powers of 1000, and short texts of ordinary integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ladle::core::Utils {

// 1 is "a", 26 "z", 27 "aa" and 702 "zz". Below 1 there are none; beyond 702 none either, and an error is
// logged.
std::string GetPlace(std::int64_t exponent);
// The reverse. What is not a lower-case letter counts as nothing.
std::int64_t GetBigNumUnit(std::string_view letters);

// 1234567 is "1.2b".
std::string GetBigNumberTxt(std::int64_t number);
// 1234567 is "1.23M".
std::string GetBigNumberTxt2(std::int64_t number);

}  // namespace ladle::core::Utils
