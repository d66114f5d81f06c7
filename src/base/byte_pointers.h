// Strings as the arrays of unsigned bytes that C libraries take.
#pragma once

#include <string>
#include <string_view>

namespace ladle::base {

inline const unsigned char* BytesIn(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* BytesOut(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace ladle::base
