#include "clubs/club_rewards.h"

#include <utility>

#include "base/log.h"
#include "clubs/answers.h"
#include "clubs/guild_mgr.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/records/beans.h"
#include "core/tables/data_guild.h"
#include "engine/prefs/pref.h"
#include "engine/runtime/service.h"
#include "inventory/rewards/reward_base.h"

namespace ladle::clubs {
namespace {

// The club's own note of what it gave.
void Report(const core::RewardSlot& slot) {
  const int amount = core::RewardCount(slot.value);
  if (slot.type == core::RewardType::FurnitureTicket)
    core::OrkMgr::Event_furniture_get(core::OrkGemType::team, amount);
  if (slot.type == core::RewardType::Gems) core::OrkMgr::Event_gem_get(core::OrkGemType::team, amount);
}

// One claim at a time, for the life of the run.
struct Claiming {
  bool isClaiming = false;
};

bool& IsClaiming() { return engine::Service<Claiming>().isClaiming; }

// A level's claim that was sent and not yet answered, with its season: kept until the answer, or until the
// service's record tells whether it was taken.
const engine::IntPref kClaimingLv{"ClubClaimingLv", 0};
const engine::IntPref kClaimingFlag{"ClubClaimingFlag", -1};

bool IsOutstanding(int lv, int flag) { return kClaimingLv.Get() == lv && kClaimingFlag.Get() == flag; }

void ForgetOutstanding() {
  kClaimingLv.Delete();
  kClaimingFlag.Delete();
}

core::RewardGrant GrantLevel(int lv) {
  const core::RewardSlot slot = ClubRewardOf(lv);
  core::RewardGrant grant = core::GrantReward(slot, inventory::RewardBase::InvestorProfit());
  ForgetOutstanding();
  Report(slot);
  return grant;
}

}  // namespace

int NextClubRewardLv() {
  const auto mgr = GuildMgr::Instance();
  return mgr ? mgr->myClubInfo.ShowRewardsIndex() + 1 : 0;
}

core::RewardSlot ClubRewardOf(int lv) {
  const core::GameDatas::Guild& row = core::DataMgr::dataGuild().GetGuild(lv - 1);
  return {.type = row.rewardType, .value = row.rewardValue};
}

void ClaimNextClubReward(std::function<void(std::optional<core::RewardGrant>)> done) {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || IsClaiming() || !mgr->CanClaimRewards()) return;
  const int lv = NextClubRewardLv();
  base::LogInfo("Get Claim Id:{}", lv - 1);
  IsClaiming() = true;
  const int flag = mgr->myClubInfo.GetFlag();
  kClaimingLv.Set(lv);
  kClaimingFlag.Set(flag);
  mgr->ClaimRewards(lv, [lv, flag, done = std::move(done)](bool claimed) {
    IsClaiming() = false;
    std::optional<core::RewardGrant> grant;
    // A failure may still have been recorded: the next record says so.
    if (claimed && IsOutstanding(lv, flag)) grant = GrantLevel(lv);
    if (done) done(grant);
  });
}

void SettleOutstandingClaim() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || IsClaiming() || !kClaimingLv.Has()) return;
  const int flag = mgr->myClubInfo.GetFlag();
  // Until the season is known, the record read is not the claim's.
  if (flag < 0 || flag < kClaimingFlag.Get()) return;
  const int lv = kClaimingLv.Get();
  if (lv < 1 || lv > core::DataMgr::dataGuild().GetGuildLvMax()) {
    core::ReportUnknown(kClaimingLv.Key(), "club level", lv);
    ForgetOutstanding();
    return;
  }
  if (kClaimingFlag.Get() != flag || !mgr->myClubInfo.IsClaimed(lv)) {
    ForgetOutstanding();
    return;
  }
  base::LogInfo("club reward of level {} was recorded unanswered; granted now", lv);
  GrantLevel(lv);
  Notify(core::ChangeNotifys::ClaimGuildRewards);
}

void ClaimRemovalRewards(int clubLv, const std::string& msgId, std::function<void(bool)> done) {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || IsClaiming()) return;
  IsClaiming() = true;
  const UngetRewards owed = mgr->OwedRewards();
  mgr->ClaimRewards(mgr->RemovalClaims(clubLv), [owed, msgId, done = std::move(done)](bool claimed) {
    IsClaiming() = false;
    const auto mgr = GuildMgr::Instance();
    if (claimed && mgr) {
      // Quietly: boxes are kept, and no window opens.
      for (const auto& [type, value] : owed) {
        const core::RewardSlot slot{
            .type = static_cast<core::RewardType>(type), .value = value, .isAutoOpenBox = false};
        core::GrantReward(slot, inventory::RewardBase::InvestorProfit());
        Report(slot);
      }
      Notify(core::ChangeNotifys::GemChange);
      Notify(core::ChangeNotifys::BoxChange);
      base::LogInfo("领取奖励lv:{}  isSucc={}", mgr->myClubInfo.GetStartClubLv(), claimed);
      mgr->ResetSaveClubData();
      if (!msgId.empty() && mgr->Agent()) {
        mgr->Agent()->DelMsg(msgId, [](const club_client::Result& result) {
          if (result) base::LogInfo("<color=#ff00ff>删除消息成功!!!</color>");
        });
      }
      core::club::SetSaveClubId("");
    }
    if (done) done(claimed);
  });
}

}  // namespace ladle::clubs
