// The claim of one reward of the current city's level pass.
#pragma once

#include "core/numbers/long3.h"
#include "core/rewards/reward_slot.h"

namespace ladle::core {

enum class PassTrack { Free = 0, Gold = 1 };

enum class PassClaimResult {
  Claimed,
  NeedsGoldPass,  // the gold track is not bought: the player is told so
  Refused,        // not reached, already claimed, or no such level
};

struct PassClaim {
  PassClaimResult result = PassClaimResult::Refused;
  RewardGrant grant;
};

// The reward of a level and track, as the table gives it.
RewardSlot PassReward(int lv, PassTrack track);

// A reached level's reward is claimed once a track; the gold track's only once it is bought. Claiming a free
// reward moves the pass tutorial on. The pass and the player's records are saved together.
PassClaim ClaimPassReward(int lv, PassTrack track, const Long3& investorProfit);

}  // namespace ladle::core
