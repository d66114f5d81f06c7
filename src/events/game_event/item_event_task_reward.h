// The reward of an event task: a plain reward slot, whose gold follows the dishes' income, as it is paid.
#pragma once

#include "inventory/rewards/reward_base.h"

namespace ladle::events {

class ItemEventTaskReward : public inventory::RewardBase {
 public:
  void UpdateHud() override;
};

}  // namespace ladle::events
