// Fills the numbered places of a text that is known only at run time, such as a translation:
//
//   Format("{0}h {1:00}m", 3, 7)       3h 07m
//   Format("{0:N0} gems", 12500)       12,500 gems
//   FormatNumber(1.256, "0.##")        1.26
//
// A number's pattern is N (grouped), F (fixed) or D (padded) with a count of digits, or a picture made of
// "0", "#", "." and "," between literal characters ("00m"). Halves round away from zero. "{{" and "}}" are
// braces. No text can make it fail: a place that is malformed or has no argument is copied as it stands.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/date_time.h"
#include "base/decimal.h"

namespace ladle::base {

class FormatArg {
 public:
  template <std::integral Integer>
  FormatArg(Integer value) : value_(Decimal(value)) {}
  FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(Decimal value) : value_(value) {}
  FormatArg(DateTime value) : value_(value) {}
  template <class Text>
  requires std::constructible_from<std::string, const Text&> FormatArg(const Text& text)
      : value_(std::string(text)) {}

  std::string ToString(std::string_view pattern) const;

 private:
  std::variant<std::string, Decimal, float, double, DateTime> value_;
};

std::string FormatList(std::string_view text, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatList(text, {FormatArg(args)...});
}

// One number by one pattern. With none, a float shows up to 7 significant digits and a double up to 15.
inline std::string FormatNumber(const FormatArg& number, std::string_view pattern = {}) {
  return number.ToString(pattern);
}

}  // namespace ladle::base
