// The reward of an event task as a picture with its amount.
#pragma once

#include "core/codes/reward_type.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemEventTaskReward : public shell::View {
 public:
  void SetData(core::RewardType type, int value);
};

}  // namespace ladle::events
