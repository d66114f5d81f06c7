/*
 * Reads a colour from hexadecimal text, giving nothing for any other form.
 */
#include "engine/math/color.h"

#include <charconv>

namespace ladle::engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end: "#12G456" stops at the G and is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF000080" gives red with an alpha of 128 / 255, about 0.5.
  return text.size() == 7 ? Rgb(bits) : Rgb(bits >> 8, (bits & 0xFF) / 255.0f);
}

}  // namespace ladle::engine
