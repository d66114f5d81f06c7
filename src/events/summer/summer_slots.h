// The reward slots of a summer row: a container whose children are `ItemSummerRewards`.
#pragma once

#include <string_view>
#include <vector>

#include "core/rewards/reward_slot.h"
#include "shell/windows/view.h"

namespace ladle::events {

// Fills the first slots with the rewards and hides the others; a reward beyond the last slot is not shown.
// Returns how many show.
int ShowSummerRewards(const shell::View& row, std::string_view list,
                      const std::vector<core::RewardSlot>& rewards);
void UpdateSummerRewards(const shell::View& row, std::string_view list);
// Shows the grants, in the order of the slots.
void ShowSummerGrants(const shell::View& row, std::string_view list,
                      const std::vector<core::RewardGrant>& grants);

}  // namespace ladle::events
