// Numbers as the device's language and region write them. Only what is shown goes through here: what is
// stored or sent always has a decimal point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ladle::core {

// Takes a number written as in "1,234.5", and gives it the device's separators.
std::string InDeviceFormat(std::string_view number);
// A whole number with its thousands set apart.
std::string GroupedText(std::int64_t number);

}  // namespace ladle::core
