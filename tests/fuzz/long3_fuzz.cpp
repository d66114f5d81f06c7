// Any text is refused or gives a big number that can be shown, and that storing does not change.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/errors.h"
#include "core/numbers/long3.h"
#include "engine/runtime/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ladle::core::Long3;
  constexpr int kLastUnit = 702;
  Long3 value;
  try {
    value.SetValue(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ladle::base::FormatError&) {
    return 0;
  }
  if (value.x.Sign() < 0 || value.y > kLastUnit) return 0;

  static const ladle::engine::Runtime runtime;  // whose device says how numbers are shown
  value.ToDisplayString();
  value.ToFormatString();
  if (!Long3(value.ToString()).Equals(value)) std::abort();
  if (!(value - value).IsZero() || value < Long3::zero) std::abort();
  return 0;
}
