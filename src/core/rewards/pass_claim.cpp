/*
 * Claims one reward of the current city's pass and reports it. A claim checks the level, the claim
 * mark and the gold purchase in that order, then marks, grants through GrantReward, saves the pass
 * and reports. The two tracks share one path and differ in the state field, the table columns and
 * the reporting source.
 */
#include "core/rewards/pass_claim.h"

#include <iterator>
#include <string>

#include "core/analytics/ork_mgr.h"
#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_pass.h"
#include "core/tables/data_city.h"

namespace ladle::core {
namespace {

constexpr int kGuidePassClaimed = 2;

// The name of the city's gold pass, under which its gems are reported.
std::string GoldPassName(int city) {
  // A city outside the product list, or a product billing does not find, yields an empty name, and
  // the gems are still reported.
  if (city < 0 || city >= static_cast<int>(std::size(kAreaPassProducts))) return {};
  const PurchaseData* product = BillingManager::FindById(kAreaPassProducts[city]);
  return product ? product->name : std::string();
}

void Report(const RewardSlot& reward, int lv, PassTrack track) {
  const OrkGemType source = track == PassTrack::Gold ? OrkGemType::gold_pass : OrkGemType::free_pass;
  if (reward.type == RewardType::FurnitureTicket)
    OrkMgr::Event_furniture_get(source, RewardCount(reward.value));
  if (reward.type == RewardType::Gems) {
    const std::string product = track == PassTrack::Gold ? GoldPassName(DataMgr::CurrCity()) : std::string();
    OrkMgr::Event_gem_get(source, RewardCount(reward.value), AdsPage::None, product);
  }
  // Tickets and gems have events of their own above; this one is sent for every claimed reward,
  // with its level.
  OrkMgr::Event_reward_detail(source, lv);
}

}  // namespace

// A missing row gives code -1, which IsRewardCode rejects, so a caller can tell it from a real
// reward.
RewardSlot PassReward(int lv, PassTrack track) {
  const GameDatas::Pass* row = DataMgr::dataCity().GetDataPass(lv);
  if (!row) return {.type = static_cast<RewardType>(-1)};
  if (track == PassTrack::Gold)
    return {.type = row->vipRewardType, .value = static_cast<double>(row->vipRewardValue)};
  return {.type = row->freeRewardType, .value = static_cast<double>(row->freeRewardValue)};
}

PassClaim ClaimPassReward(int lv, PassTrack track, const Long3& investorProfit) {
  BeanPass& pass = DataMgr::beanPass();
  const int city = DataMgr::CurrCity();
  PassAttr* state = pass.GetPassState(city, lv);
  const PassBuyState* progress = pass.GetPassBuyState(city);
  if (!state || !progress || !DataMgr::dataCity().GetDataPass(lv) || progress->passLv < lv) return {};

  // A reference, so that setting it below writes into the pass record itself.
  int& claimed = track == PassTrack::Gold ? state->goldState : state->freeState;
  if (claimed != 0) return {};
  // Tested after the claim mark: a claimed gold reward is refused, and only an unclaimed one asks
  // for the purchase.
  if (track == PassTrack::Gold && !progress->isBuyPass) return {.result = PassClaimResult::NeedsGoldPass};

  // Marked before the grant, so the claim counts as made even if the grant reports that it gave
  // nothing.
  claimed = 1;
  if (track == PassTrack::Free) guide::GuidePass.Set(kGuidePassClaimed);
  const RewardSlot reward = PassReward(lv, track);
  PassClaim claim{.result = PassClaimResult::Claimed, .grant = GrantReward(reward, investorProfit)};
  // GrantReward has saved the player record; the pass record with the mark needs its own save.
  pass.Save();
  Report(reward, lv, track);
  return claim;
}

}  // namespace ladle::core
