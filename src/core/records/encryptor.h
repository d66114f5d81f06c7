// The cipher of the stored currencies. Each is saved twice, plainly and as a copy made here, and the copy
// is believed: editing the number in a save does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ladle::core {

class Encryptor {
 public:
  static std::string Encrypt(std::int64_t value);
  // These throw base::FormatError for a text that is not a copy.
  static std::int64_t DecryptToLong(std::string_view copy);
  static int DecryptToInt(std::string_view copy) { return static_cast<int>(DecryptToLong(copy)); }

  // What a pair holds: the copy's value, or `plain` when the copy is empty or, which is logged, unreadable.
  static std::int64_t ValueOf(std::int64_t plain, std::string_view copy);
};

}  // namespace ladle::core
