// The rewards of the shared code list, which pass, event-task, summer and club rows hand out. A grant is
// credited and the player record saved before it returns; showing it is the caller's.
#pragma once

#include "core/codes/box_type.h"
#include "core/codes/reward_type.h"
#include "core/numbers/long3.h"

namespace ladle::core {

inline constexpr int kRewardCodeCount = 25;

struct RewardSlot {
  RewardType type{};
  double value = 0;  // a count, minutes, a multiplier or an equipment id, by the code
  // Box rewards open one box at once, rather than all being stored.
  bool isAutoOpenBox = true;
};

// What a grant gave.
struct RewardGrant {
  bool granted = false;  // false for a code that grants nothing, or whose reward does not exist
  Long3 gold;            // of a gold reward
  bool boxOpened = false;
};

// Whether the code is one of the list; others render and grant nothing.
bool IsRewardCode(RewardType type);
// The whole part of the value, which is what integer counters receive.
int RewardCount(double value);

// The gold of a gold reward: the investor's reward times the value, or 135 where that comes to nothing.
Long3 RewardGold(const Long3& investorProfit, double value);

// Adds boxes to the player's, then opens one of them at once if asked and a box window can. True if it did.
bool AddBoxes(BoxType box, int count, bool isOpenOne);

// Grants the reward once; the caller guards against repeating it. A code outside the list, or an item or egg
// row that does not exist, grants nothing and logs a warning; the player record is saved in every case.
RewardGrant GrantReward(const RewardSlot& slot, const Long3& investorProfit);

}  // namespace ladle::core
