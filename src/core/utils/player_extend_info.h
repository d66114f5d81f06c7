// The profile that club members publish: JSON, compressed, as Base64.
#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"

namespace ladle::core::Utils {

// The text is another player's, so it may be anything. What is not a profile of a sane size gives none.
std::optional<base::Json> GetPlayerExtendInfo(std::string_view info);

}  // namespace ladle::core::Utils
