// The service measures texts in UTF-16 units, while we hold them as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ladle::club_client {

// Skips bytes that are not valid UTF-8.
std::u16string ToUtf16(std::string_view text);

}  // namespace ladle::club_client
