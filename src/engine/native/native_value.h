// The values that cross between the game and the platform's native layer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ladle::engine {

// A method without a result gives the first alternative.
using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 std::vector<std::string>>;
using NativeArgs = std::vector<NativeValue>;

// A call named a class or method that does not exist, or its arguments or result had the wrong types.
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value as a `T`, which must be exactly its type.
template <class T>
const T& NativeCast(const NativeValue& value) {
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  throw NativeError("a value has the wrong type");
}

// The value as it would be written in a log.
std::string ToText(const NativeValue& value);

}  // namespace ladle::engine
