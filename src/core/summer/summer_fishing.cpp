/*
 * Spends a bait, draws a fish by that bait's weights, then draws one of the fish's rewards and
 * grants it. The caller supplies both rolls, so the draws themselves hold no randomness. Each draw
 * adds up percentages in table order until the sum passes the roll times 100.
 */
#include "core/summer/summer_fishing.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_fish.h"

namespace ladle::core {
namespace {

struct FishReward {
  RewardSlot reward;
  double chance = 0;
};

// Entries are split by semicolons and their fields by commas: type, amount, chance in percent.
// "1,20,70;2,5,30" gives two rewards with chances 70 and 30. An entry that is too short or not
// numeric is skipped, and its chance drops out of the sum.
std::vector<FishReward> FishRewards(const GameDatas::Fish& fish) {
  std::vector<FishReward> rewards;
  for (const std::string& entry : base::Split(fish.reward, ';')) {
    const std::vector<std::string> fields = base::Split(entry, ',');
    if (fields.size() < 3) continue;
    const auto code = base::TryParseInt(fields[0]);
    const auto amount = base::TryParseDouble(fields[1]);
    const auto chance = base::TryParseDouble(fields[2]);
    if (code && amount && chance)
      rewards.push_back({{.type = static_cast<RewardType>(*code), .value = *amount}, *chance});
  }
  return rewards;
}

const engine::IntPref& BaitCount(BaitType bait) {
  return bait == BaitType::Premium ? SummerEventMgr::SummerBaitPremiumNum
                                   : SummerEventMgr::SummerBaitNormalNum;
}

}  // namespace

int DrawFish(BaitType bait, double roll, int previousFish) {
  double sum = 0;
  const auto& fishes = DataMgr::dataFish().DataFishes();
  for (std::size_t position = 0; position < fishes.size(); ++position) {
    sum += bait == BaitType::Premium ? fishes[position].advancedRate : fishes[position].normalRate;
    // Weights 50, 30 and 20 with a roll of 0.6 give sums 50 and 80, so position 1 is drawn. The
    // strict comparison keeps a leading weight of 0 from winning at roll 0. The position is what
    // `CatchFish` passes on as the fish id.
    if (sum > roll * 100) return static_cast<int>(position);
  }
  return previousFish;
}

std::optional<RewardSlot> DrawFishReward(int fishId, double roll) {
  const GameDatas::Fish* fish = DataMgr::dataFish().GetFishData(fishId);
  if (!fish) return std::nullopt;
  const std::vector<FishReward> rewards = FishRewards(*fish);
  if (rewards.empty()) return std::nullopt;
  double sum = 0;
  for (const FishReward& entry : rewards) {
    sum += entry.chance;
    if (sum > roll * 100) return entry.reward;
  }
  return rewards.front().reward;
}

std::optional<SummerCatch> CatchFish(BaitType bait, double fishRoll, double rewardRoll, int previousFish,
                                     const Long3& investorProfit) {
  // A reference to the shared counter, so the check and the spending work on the same stored
  // number.
  const engine::IntPref& baits = BaitCount(bait);
  if (baits.Get() <= 0) return std::nullopt;
  SummerCatch caught{.fishId = DrawFish(bait, fishRoll, previousFish)};
  const std::optional<RewardSlot> reward = DrawFishReward(caught.fishId, rewardRoll);
  // Spent even if the fish has no readable reward; the catch then carries its id with a default
  // reward and grant.
  baits.Set(baits.Get() - 1);
  if (reward) {
    caught.reward = *reward;
    caught.grant = GrantSummerReward(*reward, OrkGemType::summer_fish, investorProfit);
  }
  return caught;
}

}  // namespace ladle::core
