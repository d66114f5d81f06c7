// The club windows that are opened from outside the feature.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ladle::core {

struct GuildRequest {};

// Every club level with its reward.
struct GuildRewardsRequest {};

// Says that a club request failed.
struct GuildErrorRequest {};

// Tells a player who was removed from their club while away what they are still owed, and grants it.
struct GuildBeKickRequest {
  // Summed values by reward type, each type where it first came.
  std::vector<std::pair<int, double>> rewards;
  int clubLv = 0;
  std::string messageId;
};

// Says in which city clubs open.
struct GuildLockRequest {};

// Says that the server cannot be reached. The timed events use it too.
struct GuildNetErrorRequest {};

}  // namespace ladle::core
