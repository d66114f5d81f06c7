// Small conversions to and from text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "engine/math/color.h"

namespace ladle::core::Utils {

// The label of a discount in percent. Simplified Chinese says how many tenths are left to pay.
std::string FormatDiscount(double discount);
// Cut off after one decimal: 2.38 gives "2.3", and 5 gives "5".
std::string GetDoublePointOne(double value);
// Reads "#RRGGBB" or "#RRGGBBAA", and throws base::FormatError for anything else.
engine::Color HexToColor(std::string_view hex);

// The lines of the trimmed text, empty ones too.
std::vector<std::string> SplitTxt(std::string_view text);
// The same, with tabs ending a line as well and carriage returns dropped.
std::vector<std::string> SplitTxt2(std::string_view text);

// For an enumeration declared with BOOST_DESCRIBE_ENUM. Empty for a value that has no name.
template <class Enum>
std::string_view GetNameFromEnum(Enum value) {
  return boost::describe::enum_to_string(value, "");
}

}  // namespace ladle::core::Utils
