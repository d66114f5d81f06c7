/*
 * Builds short labels in the form the game language needs, and takes apart colour codes and texts
 * of several lines.
 */
#include "core/utils/text_utils.h"

#include <cmath>

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"

namespace ladle::core::Utils {

std::string FormatDiscount(double discount) {
  // A discount of 20 gives (100 - 20) / 10 = 8 here, so "8折"; other languages show "20%" with
  // "off" on a second line.
  if (DataMgr::gameLanguage() == GameLanguage::ChineseSimplified)
    return InDeviceFormat(base::FormatNumber((100 - discount) / 10)) + "折";
  return InDeviceFormat(base::FormatNumber(discount)) + "%\noff";
}

std::string GetDoublePointOne(double value) {
  // 2.38 becomes 23.8, is floored to 23 and divided back to 2.3.
  return base::FormatNumber(std::floor(static_cast<float>(value) * 10) / 10);
}

engine::Color HexToColor(std::string_view hex) {
  if (const std::optional<engine::Color> color = engine::Color::Parse(hex)) return *color;
  throw base::FormatError("not a colour: " + std::string(hex));
}

std::vector<std::string> SplitTxt(std::string_view text) { return base::Split(base::Trim(text), '\n'); }

std::vector<std::string> SplitTxt2(std::string_view text) {
  // Each tab ends a line of its own, so "a\t\tb" gives "a", "" and "b".
  return SplitTxt(base::ReplaceAll(base::ReplaceAll(text, "\t", "\n"), "\r", ""));
}

}  // namespace ladle::core::Utils
