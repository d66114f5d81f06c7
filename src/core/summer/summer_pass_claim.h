// The claims of the summer pass: one reward of a level, and a level's missing experience bought with gems.
#pragma once

#include <utility>
#include <vector>

#include "core/numbers/long3.h"
#include "core/rewards/reward_slot.h"
#include "core/summer/bean_summer_pass.h"

namespace ladle::core {

enum class SummerClaimResult {
  Claimed,
  NeedsPass,  // the silver or gold track is not bought: the player is told so
  Refused,    // not reached, already claimed, or no such level
};

struct SummerPassClaim {
  SummerClaimResult result = SummerClaimResult::Refused;
  RewardSlot reward;
  RewardGrant grant;
};

// The reward of a level and track, as the table gives it.
RewardSlot SummerPassReward(int lv, SummerPassTrack track);

// Pays only what the pass allows: a reached level's reward, once a track, a bought track's only. Claiming a
// free reward moves the pass tutorial on. The pass is saved with the claim, and the reward taken off the end
// rewards.
SummerPassClaim ClaimSummerPassReward(int lv, SummerPassTrack track, const Long3& investorProfit);

struct SummerEndReward {
  int lv = 0;
  SummerPassTrack track = SummerPassTrack::Free;
  RewardSlot reward;
};

// What an earlier event's pass left unclaimed, as the table gives it. Oxygen, baits and pass experience, of
// no use once their event is over, are left out; boxes are stored, not opened.
std::vector<SummerEndReward> SummerEndRewards();
// Pays them all and empties the record. What was paid, with its grants; nothing when no record is due.
std::vector<std::pair<SummerEndReward, RewardGrant>> ClaimSummerEndRewards(const Long3& investorProfit);

// The gems that the experience missing to the next level costs: a fifth of it, rounded to the nearest.
int SummerRedeemCost(int residueExp);

enum class SummerRedeemResult { Redeemed, NotEnoughGems, Refused };

// The gem redeem of one opening of its panel. The cost shown is that of the opening; the price paid and the
// experience given are those missing at the tap, so the player gets exactly the next level. A finished pass,
// or a second tap of the same opening, is refused.
class SummerPassRedeem {
 public:
  // Opens the panel and says what it costs.
  int Open();
  SummerRedeemResult Redeem();
  int shownCost() const { return shownCost_; }

 private:
  int shownCost_ = 0;
  bool open_ = false;
};

}  // namespace ladle::core
