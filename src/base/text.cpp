/*
 * Works on views that shrink from the front, so text is copied only when a piece or a result is
 * stored. The number readers share one template, which trims before it parses.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>

namespace ladle::base {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing stop with end refuses "12x", and isfinite refuses the "inf" and "nan" that
  // from_chars reads as doubles.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // "a,,b" gives "a", "" and "b". After the last separator end is npos, and the piece is all
    // that remains.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Text that was put in is not searched again.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
  return TryParseNumber<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

}  // namespace ladle::base
