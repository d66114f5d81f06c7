// Reading and writing `Long3`.
#include <algorithm>

#include "base/text.h"
#include "core/numbers/device_format.h"
#include "core/numbers/long3.h"
#include "core/numbers/number_text.h"

namespace ladle::core {

using base::Decimal;
using base::Rounding;

namespace {

constexpr std::string_view kNumberCharacters = "0123456789.";
constexpr std::string_view kLetterCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string_view FirstRun(std::string_view text, std::string_view characters) {
  // If no such character occurs, the position is npos; the minimum then removes the whole text and
  // the run is empty.
  text.remove_prefix(std::min(text.find_first_of(characters), text.size()));
  return text.substr(0, text.find_first_not_of(characters));
}

std::string Written(Decimal mantissa, std::int64_t exponent) {
  // A power of 0 or less adds no letters, so callers fold the value first.
  return mantissa.ToString() + Utils::GetPlace(exponent);
}

std::string Displayed(Decimal mantissa, std::int64_t exponent) {
  // Trimming drops trailing zeros, so 1.50 at power 1 shows as 1.5a. The letters pass through the
  // device format unchanged.
  return InDeviceFormat(Written(mantissa.Trimmed(), exponent));
}

}  // namespace

void Long3::SetValue(std::string_view text) {
  if (text.find('|') != std::string_view::npos) {
    const std::vector<std::string> parts = base::Split(text, '|');
    *this = Raw(Decimal::Parse(parts[0]), Utils::GetBigNumUnit(parts[1]));
    return;
  }
  // Number and letters are searched for separately, each as the first run in the whole text. If
  // the run of digits and points does not parse, the old mantissa stays and the power is still
  // taken from the text.
  const std::string_view number = FirstRun(text, kNumberCharacters);
  if (number.empty()) {
    *this = zero;
    return;
  }
  *this = Raw(Decimal::TryParse(number).value_or(x), Utils::GetBigNumUnit(FirstRun(text, kLetterCharacters)));
}

std::string Long3::ToString() const {
  // Without folding, 500 at power -1 would be written as "500" instead of "0.5".
  const Long3 value = Folded();
  return Written(value.x, value.y);
}

std::string Long3::ToDisplayString() const {
  const Long3 value = Folded();
  return Displayed(value.x.Round(value.y > 0 ? 2 : 0, Rounding::HalfAwayFromZero), value.y);
}

std::string Long3::ToFormatString() const {
  const Long3 value = Folded();
  // Here a half goes to the even neighbour, so 2.5 gives 2 where ToDisplayString gives 3.
  if (value.y == 0) return value.x.Round(0, Rounding::HalfEven).ToString();
  // Decimals fill up to three digits: 1.999 at power 1 is cut to 1.99a, 12.37 to 12.3a and 123.9
  // to 123a.
  const int places = value.x.Abs() < 10 ? 2 : value.x.Abs() < 100 ? 1 : 0;
  return Displayed(value.x.Round(places, Rounding::TowardZero), value.y);
}

}  // namespace ladle::core
