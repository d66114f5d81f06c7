#include "clubs/club_rewards.h"

#include <utility>

#include "base/log.h"
#include "clubs/answers.h"
#include "clubs/guild_mgr.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/tables/data_guild.h"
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
  mgr->ClaimRewards(lv, [lv, done = std::move(done)](bool claimed) {
    IsClaiming() = false;
    std::optional<core::RewardGrant> grant;
    if (claimed) {
      const core::RewardSlot slot = ClubRewardOf(lv);
      grant = core::GrantReward(slot, inventory::RewardBase::InvestorProfit());
      Report(slot);
    }
    if (done) done(grant);
  });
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
