/*
 * Turns a reward text into slots, and grants one slot through the shared `GrantReward`, after
 * which gems and furniture tickets alone are reported to analytics.
 */
#include "core/summer/summer_rewards.h"

#include <string>

#include "base/text.h"
#include "core/analytics/ork_mgr.h"

namespace ladle::core {

std::vector<RewardSlot> ParseSummerRewards(std::string_view text) {
  std::vector<RewardSlot> rewards;
  for (const std::string& entry : base::Split(text, ';')) {
    const std::vector<std::string> fields = base::Split(entry, ',');
    // Fields after the second are ignored: "3,5,9" reads as code 3 with amount 5.
    if (fields.size() < 2) continue;
    const auto code = base::TryParseInt(fields[0]);
    const auto amount = base::TryParseDouble(fields[1]);
    if (code && amount) rewards.push_back({.type = static_cast<RewardType>(*code), .value = *amount});
  }
  return rewards;
}

RewardGrant GrantSummerReward(const RewardSlot& reward, OrkGemType source, const Long3& investorProfit) {
  const RewardGrant grant = GrantReward(reward, investorProfit);
  // A grant that did not happen returns before the reports, so they count only what was given.
  if (!grant.granted) return grant;
  if (reward.type == RewardType::FurnitureTicket)
    OrkMgr::Event_furniture_get(source, RewardCount(reward.value));
  if (reward.type == RewardType::Gems) OrkMgr::Event_gem_get(source, RewardCount(reward.value));
  return grant;
}

}  // namespace ladle::core
