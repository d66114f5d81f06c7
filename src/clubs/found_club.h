// Founding a club for gems: the price is checked when the player asks, and paid once the club exists.
#pragma once

#include <functional>
#include <string>

#include "clubs/guild_mgr.h"

namespace ladle::clubs {

bool CanAffordClub();
// `minLv` is the level that the player typed, one below the club's stored minimum. Without the gems nothing
// is sent and `done` is not called.
void FoundClub(const std::string& name, int minLv, bool isPrivate, std::function<void(JoinAnswer)> done);

}  // namespace ladle::clubs
