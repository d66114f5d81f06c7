// The summer dive: oxygen spent to go deeper, a metre a unit, and the milestones that pay on the way down.
#pragma once

#include <optional>
#include <vector>

#include "core/numbers/long3.h"
#include "core/summer/summer_rewards.h"
#include "core/tables/rows/event_rows.h"

namespace ladle::core {

// The first milestone deeper than the depth, or none at the bottom.
const GameDatas::DiveEvent* NextDiveMilestone(int depth);
// The depth of the last milestone: the sea bed.
int DiveBottom();
// Whether the oxygen held reaches the next milestone.
bool CanDiveToReward();
// Whether a dive can start: oxygen is held and the bottom is not reached.
bool CanDive();

struct SummerDiveResult {
  int fromDepth = 0;
  int toDepth = 0;
  const GameDatas::DiveEvent* milestone = nullptr;  // the one reached and paid, if any
  std::vector<RewardSlot> rewards;
  std::vector<RewardGrant> grants;
};

// One dive, booked and paid at once: it goes to the next milestone, or as far as the oxygen lasts, and pays
// that milestone when it reaches it. Oxygen that arrives afterwards waits for the next dive. None when no
// dive can start.
std::optional<SummerDiveResult> Dive(const Long3& investorProfit);

}  // namespace ladle::core
