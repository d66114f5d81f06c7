/*
 * Turns numbers written with a decimal point and thousands commas into the form the device uses.
 * The separators are looked up on each call, by region first and then by language. GroupedText
 * writes a whole number in the fixed form and sends it down the same path.
 */
#include "core/numbers/device_format.h"

#include "base/format.h"
#include "engine/runtime/device.h"

namespace ladle::core {
namespace {

struct Separators {
  std::string_view decimal;
  std::string_view thousands;
};

// The languages that write a decimal comma, by what they put between thousands.
constexpr std::string_view kDotLanguages = "da de el es id it nl pt ro tr vi";
constexpr std::string_view kSpaceLanguages = "bg cs fi fr hu nb pl ru sk sv uk";
// Here the point is used whatever the language.
constexpr std::string_view kPointRegions = "CH MX";

bool IsListed(std::string_view codes, std::string_view code) {
  // Without the length test an empty code would be found at position 0, and a lone letter inside
  // another code.
  return code.size() == 2 && codes.find(code) != std::string_view::npos;
}

Separators SeparatorsOf(const engine::DeviceInfo& device) {
  // The region goes first, so German in CH gives 1,234.5 and not 1.234,5.
  if (!IsListed(kPointRegions, device.region)) {
    if (IsListed(kDotLanguages, device.language)) return {",", "."};
    if (IsListed(kSpaceLanguages, device.language)) return {",", "\u00A0"};
  }
  return {".", ","};
}

}  // namespace

std::string InDeviceFormat(std::string_view number) {
  const Separators separators = SeparatorsOf(engine::Device());
  std::string text;
  // A single pass, as replacing all points and then all commas would change some characters twice.
  for (const char character : number) {
    if (character == '.') {
      text += separators.decimal;
    } else if (character == ',') {
      text += separators.thousands;
    } else {
      text += character;
    }
  }
  return text;
}

std::string GroupedText(std::int64_t number) { return InDeviceFormat(base::FormatNumber(number, "N0")); }

}  // namespace ladle::core
