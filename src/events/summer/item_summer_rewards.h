// A reward of the summer event in a task row, a dive milestone or the catch panel. The summer rules grant it;
// the slot shows it.
#pragma once

#include "inventory/rewards/reward_base.h"

namespace ladle::events {

class ItemSummerRewards : public inventory::RewardBase {};

}  // namespace ladle::events
