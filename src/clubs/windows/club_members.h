// How a member is described: their role, and how far they have come by what they published.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "core/staff/bean_helper.h"

namespace ladle::clubs {

const char* RoleKey(int role);
// "City 4 / Endless Mode 6". Another's profile is input, so what it lacks is left out.
std::string CityText(const std::optional<base::Json>& profile);
// The member as an avatar: their sex and worn items, of which an unreadable one is left off.
core::BeanHelper AvatarOf(const std::string& name, const std::optional<base::Json>& profile);

}  // namespace ladle::clubs
