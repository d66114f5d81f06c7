// The summer fishing: a bait spent, a fish drawn by the bait's weights, and one of that fish's rewards paid.
#pragma once

#include <optional>

#include "core/numbers/long3.h"
#include "core/summer/summer_rewards.h"

namespace ladle::core {

enum class BaitType { Normal = 0, Premium = 1 };

// The fish that a roll in [0, 1) draws: the first whose running weight passes roll × 100. Weights short of
// 100 keep the previous catch for a roll beyond them.
int DrawFish(BaitType bait, double roll, int previousFish);
// The reward of the fish that a roll draws, in the same way; the fish's first reward for a roll beyond its
// odds.
std::optional<RewardSlot> DrawFishReward(int fishId, double roll);

struct SummerCatch {
  int fishId = 0;
  RewardSlot reward;
  RewardGrant grant;
};

// One catch in one step: the bait spent, the fish and its reward drawn, the reward credited. The scene only
// shows it afterwards, so that nothing is lost or paid twice whatever ends it. None without a bait.
std::optional<SummerCatch> CatchFish(BaitType bait, double fishRoll, double rewardRoll, int previousFish,
                                     const Long3& investorProfit);

}  // namespace ladle::core
