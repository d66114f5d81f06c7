/*
 * Turns a value into text by visiting the alternative it holds; the ranges header lets fmt print
 * the list of strings.
 */
#include "engine/native/native_value.h"

#include <type_traits>

#include <fmt/ranges.h>

namespace ladle::engine {

std::string ToText(const NativeValue& value) {
  return std::visit(
      []<class T>(const T& typed) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else {
          return fmt::format("{}", typed);
        }
      },
      value);
}

}  // namespace ladle::engine
