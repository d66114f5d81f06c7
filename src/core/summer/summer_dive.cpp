/*
 * Moves the stored depth towards the next milestone of the dive table and pays for it in oxygen.
 * `Dive` reads both numbers, writes both back and only then grants rewards. The rows must be
 * sorted by rising distance, because the first deeper row counts as the next milestone and the
 * last row as the bottom.
 */
#include "core/summer/summer_dive.h"

#include "core/data/data_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_dive.h"

namespace ladle::core {

const GameDatas::DiveEvent* NextDiveMilestone(int depth) {
  for (const GameDatas::DiveEvent& row : DataMgr::dataDive().DataDives()) {
    // Strictly deeper, so a milestone already reached is passed over and not paid again.
    if (row.targetDistance > depth) return &row;
  }
  return nullptr;
}

int DiveBottom() {
  const auto& rows = DataMgr::dataDive().DataDives();
  return rows.empty() ? 0 : rows.back().targetDistance;
}

bool CanDiveToReward() {
  const int depth = SummerEventMgr::SummerDivingMeter.Get();
  const GameDatas::DiveEvent* next = NextDiveMilestone(depth);
  return next && next->targetDistance <= depth + SummerEventMgr::SummerOxygenNum();
}

bool CanDive() {
  return SummerEventMgr::SummerOxygenNum() > 0 && SummerEventMgr::SummerDivingMeter.Get() < DiveBottom();
}

std::optional<SummerDiveResult> Dive(const Long3& investorProfit) {
  if (!CanDive()) return std::nullopt;
  const int depth = SummerEventMgr::SummerDivingMeter.Get();
  const int oxygen = SummerEventMgr::SummerOxygenNum();
  const GameDatas::DiveEvent* target = NextDiveMilestone(depth);
  if (!target) return std::nullopt;

  const int gap = target->targetDistance - depth;
  // At depth 40 with a milestone at 100, the gap is 60. Oxygen 25 leads to 65 with none left and
  // no reward; oxygen 80 leads to 100 with 20 left.
  const int step = oxygen < gap ? oxygen : gap;
  SummerDiveResult result{.fromDepth = depth, .toDepth = depth + step};
  // Booked before the grants: a reward that adds oxygen would be overwritten if `oxygen - step`
  // were written after it.
  SummerEventMgr::SummerDivingMeter.Set(result.toDepth);
  SummerEventMgr::SetSummerOxygenNum(oxygen - step);
  if (step < gap) return result;

  result.milestone = target;
  result.rewards = ParseSummerRewards(target->reward);
  for (const RewardSlot& reward : result.rewards)
    result.grants.push_back(GrantSummerReward(reward, OrkGemType::summer_dive, investorProfit));
  return result;
}

}  // namespace ladle::core
