/*
 * Pays pass rewards in two ways and sells the missing experience of a level for gems.
 * `ClaimSummerPassReward` marks a level, grants its reward and saves the pass.
 * `ClaimSummerEndRewards` pays what was recorded for an earlier event and then empties the record.
 * Both take the amounts from the current table through `SummerPassReward` and name the track's
 * source through `SourceOf`. `SummerPassRedeem` is a small two-step exchange: it must be opened
 * before it redeems.
 */
#include "core/summer/summer_pass_claim.h"

#include <array>
#include <cmath>

#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/summer/summer_rewards.h"

namespace ladle::core {
namespace {

constexpr int kGuidePassClaimed = 2;

OrkGemType SourceOf(SummerPassTrack track) {
  // The track's number is the index, so this order has to follow the values of `SummerPassTrack`.
  constexpr std::array kSources = {OrkGemType::summer_free_pass, OrkGemType::summer_silver_pass,
                                   OrkGemType::summer_gold_pass};
  return kSources[static_cast<std::size_t>(track)];
}

// Returns a reference into the pass record, so that a claim can write its mark through it.
int& StateOf(SummerPassAttr& level, SummerPassTrack track) {
  switch (track) {
    case SummerPassTrack::Silver:
      return level.silverState;
    case SummerPassTrack::Gold:
      return level.goldState;
    case SummerPassTrack::Free:
      break;
  }
  return level.freeState;
}

}  // namespace

RewardSlot SummerPassReward(int lv, SummerPassTrack track) {
  const GameDatas::SummerPass* row = BeanSummerPassMgr::GetSummerPassData(lv);
  // A level without a row gets the type -1; `SummerEndRewards` checks the type before it lists an
  // entry.
  if (!row) return {.type = static_cast<RewardType>(-1)};
  switch (track) {
    case SummerPassTrack::Silver:
      return {.type = row->silverRewardType, .value = row->silverRewardValue};
    case SummerPassTrack::Gold:
      return {.type = row->goldRewardType, .value = row->goldRewardValue};
    case SummerPassTrack::Free:
      break;
  }
  return {.type = row->freeRewardType, .value = row->freeRewardValue};
}

SummerPassClaim ClaimSummerPassReward(int lv, SummerPassTrack track, const Long3& investorProfit) {
  BeanSummerPass& pass = BeanSummerPassMgr::beanSummerPass();
  SummerPassAttr* level = BeanSummerPassMgr::GetPassState(lv);
  if (!level || !pass.GetDataPass(lv)) return {};
  if (!pass.IsClaimable(*level, track)) {
    // Tells why the claim failed. With pass level 5, an unclaimed silver reward of level 4 lacks
    // only the purchase and gives `NeedsPass`; level 6, or a reward already claimed, gives
    // `Refused`.
    const bool reachedUnbought = level->lv <= pass.PassBuyState().passLv && StateOf(*level, track) == 0;
    return {.result = reachedUnbought ? SummerClaimResult::NeedsPass : SummerClaimResult::Refused};
  }

  // Marked before the grant and the save, because `SaveData` also refreshes the end rewards and
  // must find this one claimed.
  StateOf(*level, track) = 1;
  if (track == SummerPassTrack::Free) guide::GuidePass.Set(kGuidePassClaimed);
  SummerPassClaim claim{.result = SummerClaimResult::Claimed, .reward = SummerPassReward(lv, track)};
  claim.grant = GrantSummerReward(claim.reward, SourceOf(track), investorProfit);
  BeanSummerPassMgr::SaveData();
  OrkMgr::Event_reward_detail(SourceOf(track), lv);
  return claim;
}

std::vector<SummerEndReward> SummerEndRewards() {
  std::vector<SummerEndReward> rewards;
  const SummerEndPassReward& record = BeanSummerPassMgr::beanSummerPass().endPassRewards();
  // Levels and tracks are parallel lists; the shorter one sets the limit.
  for (std::size_t i = 0; i < record.lv.size() && i < record.passType.size(); ++i) {
    RewardSlot reward = SummerPassReward(record.lv[i], record.passType[i]);
    // Oxygen and baits are cleared with their event, so they are not paid afterwards. The range
    // test relies on these types lying next to each other in `RewardType`.
    if (!IsRewardCode(reward.type) ||
        (reward.type >= RewardType::Oxygen && reward.type <= RewardType::PremiumBait))
      continue;
    reward.isAutoOpenBox = false;
    rewards.push_back({record.lv[i], record.passType[i], reward});
  }
  return rewards;
}

std::vector<std::pair<SummerEndReward, RewardGrant>> ClaimSummerEndRewards(const Long3& investorProfit) {
  std::vector<std::pair<SummerEndReward, RewardGrant>> paid;
  if (!BeanSummerPassMgr::HasEndReward()) return paid;
  for (const SummerEndReward& entry : SummerEndRewards()) {
    paid.emplace_back(entry, GrantSummerReward(entry.reward, SourceOf(entry.track), investorProfit));
    OrkMgr::Event_reward_detail(SourceOf(entry.track), entry.lv);
  }
  // Emptied after the payments, including entries that `SummerEndRewards` left out, so a second
  // call has nothing to pay.
  BeanSummerPassMgr::ClearEndReward();
  return paid;
}

int SummerRedeemCost(int residueExp) {
  // Divided as a double and then rounded to the nearest gem: 12 experience cost 2.4, so 2 gems,
  // and 13 cost 2.6, so 3. Integer division would give 2 for both.
  return static_cast<int>(std::lround(static_cast<double>(residueExp) / SummerEventMgr::GemRedeemExpRatio));
}

int SummerPassRedeem::Open() {
  open_ = true;
  shownCost_ = SummerRedeemCost(BeanSummerPassMgr::GetCurrLvResidueExp());
  return shownCost_;
}

SummerRedeemResult SummerPassRedeem::Redeem() {
  if (!open_ || BeanSummerPassMgr::IsPassFinish()) return SummerRedeemResult::Refused;
  const int residue = BeanSummerPassMgr::GetCurrLvResidueExp();
  const int cost = SummerRedeemCost(residue);
  if (residue <= 0) return SummerRedeemResult::Refused;
  // The exchange stays open here, so the player can get gems and try again.
  if (DataMgr::PlayerGems() < cost) return SummerRedeemResult::NotEnoughGems;

  // Closed before the payment: a repeated call is refused until `Open` runs again, so one opening
  // pays once.
  open_ = false;
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() - cost);
  DataMgr::beanPlayer().Save();
  OrkMgr::Event_gem_use(OrkGemType::redeem_summer_pass_exp, cost);
  // The same `residue` that was priced above, so the gems taken and the experience given belong
  // together.
  BeanSummerPassMgr::AddSummerPassExp(residue);
  return SummerRedeemResult::Redeemed;
}

}  // namespace ladle::core
