// What is thrown for data that is not in the form asked for.
#pragma once

#include <stdexcept>

namespace ladle::base {

// A malformed number, date, JSON text, gzip stream, Base64 text or ciphertext.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ladle::base
