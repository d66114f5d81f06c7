// Standard Base64, with padding.
#pragma once

#include <string>
#include <string_view>

namespace ladle::base {

std::string Base64Encode(std::string_view bytes);

// Skips white space, and throws FormatError for anything else that does not belong.
std::string Base64Decode(std::string_view text);

}  // namespace ladle::base
