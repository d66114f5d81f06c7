// How a member is described: their role, and how far they have come by what they published.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"

namespace ladle::clubs {

const char* RoleKey(int role);
// "City 4 / Endless Mode 6". Another's profile is input, so what it lacks is left out.
std::string CityText(const std::optional<base::Json>& profile);

}  // namespace ladle::clubs
