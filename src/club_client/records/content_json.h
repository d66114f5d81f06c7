// What the JSON contents of the several kinds of message have in common.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace ladle::club_client {

// A caller's extra data travels as the inside of a JSON string literal, which the content escapes again.
std::string EscapeExtents(std::string_view extents);
// Takes one level of escaping off. A text that was never escaped stays as it is, and gives false.
bool UnescapeExtents(std::string& extents);

// These throw base::FormatError for a text that is no object, and for a member that is not there.
base::Json ParseObject(std::string_view content);
const base::Json& Required(const base::Json& object, std::string_view name);

}  // namespace ladle::club_client
