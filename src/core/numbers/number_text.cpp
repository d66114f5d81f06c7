/*
 * Converts between powers of 1000 and their letters, and shortens plain integers with a suffix for
 * each group of three digits. GetPlace and GetBigNumUnit are inverses from 1 to 702, a range in
 * which no letter stands for zero, so the letters are not ordinary base 26 digits.
 */
#include "core/numbers/number_text.h"

#include <array>

#include "base/format.h"
#include "base/log.h"
#include "core/numbers/device_format.h"

namespace ladle::core::Utils {

namespace {

constexpr int kUnitCount = 26;
constexpr int kLastPlace = kUnitCount * kUnitCount + kUnitCount;

char UnitLetter(std::int64_t index) { return static_cast<char>('a' + index); }

std::string ShortText(std::int64_t number, std::string_view pattern, std::string_view suffixes) {
  constexpr std::array kDivisors{1e3f, 1e6f, 1e9f, 1e12f, 1e15f, 1e18f};
  std::string plain = std::to_string(number);
  // The digit count picks divisor and suffix: 1234567 has 7 digits, so 2 groups, and is divided by
  // 1e6. The longest 64-bit value has 6 groups, so both lists need six entries.
  const std::size_t groups = (plain.size() - 1) / 3;
  if (groups == 0) return plain;
  return InDeviceFormat(base::FormatNumber(static_cast<float>(number) / kDivisors[groups - 1], pattern)) +
         suffixes[groups - 1];
}

}  // namespace

std::string GetPlace(std::int64_t exponent) {
  if (exponent <= 0) return {};
  if (exponent <= kUnitCount) return {UnitLetter(exponent - 1)};
  // Taking 1 off first makes up for the missing zero: 28 gives 27, whose quotient 1 is "a" and
  // remainder 1 is "b".
  if (exponent <= kLastPlace)
    return {UnitLetter((exponent - 1) / kUnitCount - 1), UnitLetter((exponent - 1) % kUnitCount)};
  base::LogError("GetPlace Error:num={} Units.Count={} \nError Code:{}", exponent, kUnitCount,
                 "there is no unit beyond zz");
  return {};
}

std::int64_t GetBigNumUnit(std::string_view letters) {
  std::int64_t leading = 0;
  std::int64_t last = 0;
  for (const char letter : letters) {
    if (letter == ',') continue;
    // The letter before moves up when another follows: "ab" ends with leading 1 and last 2, which
    // is 28. An empty text gives 0.
    leading += last;
    last = letter >= 'a' && letter <= 'z' ? letter - 'a' + 1 : 0;
  }
  return leading * kUnitCount + last;
}

std::string GetBigNumberTxt(std::int64_t number) { return ShortText(number, "0.#", "abcdef"); }

std::string GetBigNumberTxt2(std::int64_t number) { return ShortText(number, "0.##", "KMBTqQ"); }

}  // namespace ladle::core::Utils
