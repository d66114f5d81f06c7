// The rewards of the summer event's dives, catches and tasks, granted through the shared reward list.
#pragma once

#include <string_view>
#include <vector>

#include "core/analytics/analytics_codes.h"
#include "core/rewards/reward_slot.h"

namespace ladle::core {

// A "code,amount;code,amount" list. Entries that do not read as two numbers are left out.
std::vector<RewardSlot> ParseSummerRewards(std::string_view text);

// Grants one reward and reports the gems and furniture tickets that it gave, with the place they came from.
RewardGrant GrantSummerReward(const RewardSlot& reward, OrkGemType source, const Long3& investorProfit);

}  // namespace ladle::core
