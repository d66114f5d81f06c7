// The reward of an event task: a plain reward slot.
#pragma once

#include "inventory/rewards/reward_base.h"

namespace ladle::events {

class ItemEventTaskReward : public inventory::RewardBase {};

}  // namespace ladle::events
