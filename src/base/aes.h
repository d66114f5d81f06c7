// AES in CBC mode with PKCS #7 padding. The key has 16, 24 or 32 bytes and the initial vector 16; other
// sizes throw std::invalid_argument.
#pragma once

#include <string>
#include <string_view>

namespace ladle::base {

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);

// Throws FormatError when the length or the padding is wrong.
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace ladle::base
