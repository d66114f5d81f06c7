/*
 * Turns values into text by a pattern. FormatList copies its text and hands what stands between
 * braces to FillPlace, which picks the argument and lets FormatArg::ToString choose the
 * FormatValue overload for the type it holds. Number patterns, letter or picture, are first read
 * into a NumberLayout, so one routine rounds, pads and groups for both. Floating-point values go
 * through Decimal as long as they are within its range.
 */
#include "base/format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/text.h"

namespace ladle::base {
namespace {

// What every number pattern comes down to.
struct NumberLayout {
  std::string_view prefix;
  std::string_view suffix;
  int leastWholeDigits = 1;
  int leastPlaces = 0;
  int mostPlaces = 0;
  bool grouped = false;
};

std::optional<NumberLayout> LetterLayout(std::string_view pattern) {
  constexpr std::size_t kLongest = 3;
  constexpr int kDefaultPlaces = 2;
  // A letter and at most two digits get past this; `00m` and the like are left to PictureLayout.
  if (pattern.size() > kLongest || pattern.find_first_not_of("0123456789", 1) != std::string_view::npos)
    return std::nullopt;
  const std::optional<int> count = TryParseInt(pattern.substr(1));
  const int places = count.value_or(kDefaultPlaces);
  switch (pattern.front()) {
    case 'N':
    case 'n':
      return NumberLayout{.leastPlaces = places, .mostPlaces = places, .grouped = true};
    case 'F':
    case 'f':
      return NumberLayout{.leastPlaces = places, .mostPlaces = places};
    case 'D':
    case 'd':
      return NumberLayout{.leastWholeDigits = std::max(count.value_or(1), 1)};
    default:
      return std::nullopt;
  }
}

std::optional<NumberLayout> PictureLayout(std::string_view pattern) {
  std::size_t first = pattern.find_first_of("0#");
  if (first == std::string_view::npos) return std::nullopt;
  if (first > 0 && pattern[first - 1] == '.') --first;
  const std::size_t end = std::min(pattern.find_first_not_of("0#,.", first), pattern.size());
  const std::string_view picture = pattern.substr(first, end - first);

  NumberLayout layout{
      .prefix = pattern.substr(0, first), .suffix = pattern.substr(end), .leastWholeDigits = 0};
  bool afterPoint = false;
  for (const char c : picture) {
    if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      layout.grouped = true;
    } else if (afterPoint) {
      ++layout.mostPlaces;
      // Places are required up to the last `0`, so `0.0#` gives at least 1 and at most 2.
      if (c == '0') layout.leastPlaces = layout.mostPlaces;
    } else if (c == '0' || layout.leastWholeDigits > 0) {
      // Once a `0` has been seen, each later mark before the point counts: `#,##0` asks for 1
      // digit, `0##` for 3.
      ++layout.leastWholeDigits;
    }
  }
  return layout;
}

std::string WholeDigits(std::string_view digits, const NumberLayout& layout) {
  constexpr int kGroup = 3;
  // A whole part of 0 is dropped before padding, so 0.5 by `#.##` is .5 and by `0.##` is 0.5.
  std::string text = fmt::format("{:0>{}}", digits == "0" ? "" : digits, layout.leastWholeDigits);
  if (layout.grouped) {
    for (auto at = std::ssize(text) - kGroup; at > 0; at -= kGroup) text.insert(at, 1, ',');
  }
  return text;
}

std::string FormatValue(Decimal value, std::string_view pattern) {
  if (pattern.empty()) return value.ToString();
  std::optional<NumberLayout> layout = LetterLayout(pattern);
  if (!layout) layout = PictureLayout(pattern);
  if (!layout) return value.ToString();

  // Trimming removes the optional places, and the padding below restores the required ones, so 1.5
  // by `0.00` becomes 1.50. The sign is read after rounding, which is why -0.4 by `0` shows no
  // minus.
  const Decimal rounded = value.Round(layout->mostPlaces, Rounding::HalfAwayFromZero).Trimmed();
  const auto digits = Split(rounded.Abs().ToString(), '.');
  const std::string places = fmt::format("{:0<{}}", digits.size() > 1 ? digits[1] : "", layout->leastPlaces);
  return fmt::format("{}{}{}{}{}{}", rounded.Sign() < 0 ? "-" : "", layout->prefix,
                     WholeDigits(digits[0], *layout), places.empty() ? "" : ".", places, layout->suffix);
}

template <std::floating_point Number>
std::string FormatValue(Number value, std::string_view pattern) {
  // Just under 2^96, about 7.9e28, from which on making a Decimal throws. NaN fails the comparison
  // as well and is dealt with below.
  constexpr double kWithinDecimalRange = 7e28;
  if (std::abs(value) < kWithinDecimalRange) return FormatValue(Decimal(value), pattern);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return fmt::format("{:G}", value);
}

std::string FormatValue(DateTime value, std::string_view pattern) {
  return pattern.empty() ? value.ToString() : value.ToString(pattern);
}

std::string FormatValue(const std::string& value, std::string_view) { return value; }

// `place` is what stands between a pair of braces: an index, then perhaps a colon and a pattern.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArg> args) {
  // The first colon ends the index, so a pattern may hold colons of its own.
  const std::size_t colon = place.find(':');
  const std::optional<int> index = TryParseInt(place.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
  return args.begin()[*index].ToString(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  return std::visit([pattern](const auto& value) { return FormatValue(value, pattern); }, value_);
}

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> args) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      ++at;
    } else if (rest.starts_with('{')) {
      // If another `{` comes before a `}`, this brace is copied alone and the later one gets its
      // own turn. A filled value goes straight to the result, so braces inside it are not read
      // again.
      const std::size_t close = rest.find_first_of("{}", 1);
      const bool closed = close != std::string_view::npos && rest[close] == '}';
      if (const auto filled = closed ? FillPlace(rest.substr(1, close - 1), args) : std::nullopt) {
        result += *filled;
        at += close;
        continue;
      }
    }
    result += rest.front();
  }
  return result;
}

}  // namespace ladle::base
