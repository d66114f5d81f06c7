// MD5 digests, for the formats that call for them.
#pragma once

#include <string>
#include <string_view>

namespace ladle::base {

// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace ladle::base
