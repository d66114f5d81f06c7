#include "clubs/club_rewards.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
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

// A removal's payout that was sent and not yet answered: whose and which season it is, the levels whose
// record shows it taken, what it pays, and the notice that it answers. Kept until the answer, or until the
// service's record tells whether it was taken.
struct RemovalClaim {
  std::string userId;
  int flag = -1;
  std::vector<std::string> proof;
  UngetRewards rewards;
  std::string msgId;
};

const engine::TextPref kRemovalClaim{"ClubRemovalClaim"};

void Remember(const RemovalClaim& claim) {
  base::Json proof = base::Json::Array();
  for (const std::string& id : claim.proof) proof.Add(id);
  base::Json rewards = base::Json::Object();
  for (const auto& [type, value] : claim.rewards) rewards.Set(std::to_string(type), value);
  kRemovalClaim.Set(base::Json::Object()
                        .Set("user", claim.userId)
                        .Set("flag", claim.flag)
                        .Set("proof", std::move(proof))
                        .Set("rewards", std::move(rewards))
                        .Set("msg", claim.msgId)
                        .ToString());
}

// None when there is none, or when what is stored cannot be read: then it is dropped, and the notice, still
// on the service, offers the payout again.
std::optional<RemovalClaim> Outstanding() {
  if (!kRemovalClaim.Has()) return std::nullopt;
  const auto json = base::Json::TryParse(kRemovalClaim.Get());
  const auto text = [&](std::string_view name) -> const std::string* {
    const base::Json* found = json->Find(name);
    return found && found->IsString() ? &found->AsString() : nullptr;
  };
  RemovalClaim claim;
  bool sound = json && json->IsObject() && text("user") && text("msg") && json->Find("flag") &&
               (*json)["flag"].IsNumber() && json->Find("proof") && (*json)["proof"].IsArray() &&
               json->Find("rewards") && (*json)["rewards"].IsObject();
  if (sound) {
    claim.userId = *text("user");
    claim.msgId = *text("msg");
    claim.flag = (*json)["flag"].AsInt();
    for (const base::Json& id : (*json)["proof"].Items()) {
      sound = sound && id.IsString();
      if (sound) claim.proof.push_back(id.AsString());
    }
    for (const auto& [type, value] : (*json)["rewards"].Members()) {
      const auto code = base::TryParseInt(type);
      sound = sound && code && value.IsNumber();
      if (sound) claim.rewards.emplace_back(*code, value.AsDouble());
    }
  }
  if (!sound) {
    base::LogError("an unreadable removal payout was dropped: {}", kRemovalClaim.Get());
    kRemovalClaim.Delete();
    return std::nullopt;
  }
  return claim;
}

// The levels of a removal's claim that pay and were not yet claimed: once the record holds them all, the
// claim was taken.
std::vector<std::string> OwedLevels(const std::vector<std::string>& ids) {
  const auto mgr = GuildMgr::Instance();
  std::vector<std::string> owed;
  for (const std::string& id : ids) {
    const int lv = base::TryParseInt(id).value_or(0);
    if (lv < 2 || mgr->myClubInfo.IsClaimed(lv)) continue;
    const core::RewardType type = ClubRewardOf(lv).type;
    if (static_cast<int>(type) >= 0 && type != core::RewardType::ProfitMultiplier) owed.push_back(id);
  }
  return owed.empty() ? ids : owed;
}

// Quietly: boxes are kept, and no window opens. The notice is forgotten with it, and the club with the last
// notice.
void PayRemoval(const RemovalClaim& claim) {
  kRemovalClaim.Delete();
  for (const auto& [type, value] : claim.rewards) {
    const core::RewardSlot slot{
        .type = static_cast<core::RewardType>(type), .value = value, .isAutoOpenBox = false};
    core::GrantReward(slot, inventory::RewardBase::InvestorProfit());
    Report(slot);
  }
  Notify(core::ChangeNotifys::GemChange);
  Notify(core::ChangeNotifys::BoxChange);
  const auto mgr = GuildMgr::Instance();
  base::LogInfo("领取奖励lv:{}  isSucc={}", mgr ? mgr->myClubInfo.GetStartClubLv() : 1, true);
  if (!claim.msgId.empty() && mgr && mgr->Agent()) {
    mgr->Agent()->DelMsg(claim.msgId, [](const club_client::Result& result) {
      if (result) base::LogInfo("<color=#ff00ff>删除消息成功!!!</color>");
    });
  }
  // A later notice of the same club is reckoned from the same joining level.
  if (mgr && mgr->AnswerRemovalNotice(claim.msgId)) return;
  if (mgr) mgr->ResetSaveClubData();
  core::club::SetSaveClubId("");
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

void ClaimRemovalRewards(const core::GuildBeKickRequest& notice, std::function<void(bool)> done) {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || IsClaiming()) return;
  IsClaiming() = true;
  const std::vector<std::string> ids = mgr->RemovalClaims(notice.clubLv);
  RemovalClaim claim{.userId = mgr->Agent() ? mgr->Agent()->GetUserId() : std::string(),
                     .flag = mgr->myClubInfo.GetFlag(),
                     .proof = OwedLevels(ids),
                     .rewards = notice.rewards,
                     .msgId = notice.messageId};
  // With nothing owed nothing is sent, so there is nothing to be lost on the way.
  if (!claim.rewards.empty()) Remember(claim);
  mgr->ClaimRewards(ids, [claim = std::move(claim), done = std::move(done)](bool claimed) {
    IsClaiming() = false;
    if (claimed) {
      if (claim.rewards.empty() || Outstanding()) PayRemoval(claim);
      if (done) done(true);
      return;
    }
    // The service may have taken it all the same.
    if (!SettleRemovalClaim([done](RemovalSettled settled) {
          if (done) done(settled == RemovalSettled::Paid);
        })) {
      if (done) done(false);
    }
  });
}

bool SettleRemovalClaim(std::function<void(RemovalSettled)> done) {
  const auto mgr = GuildMgr::Instance();
  const std::optional<RemovalClaim> claim = Outstanding();
  if (!mgr || !mgr->Agent() || !claim) return false;
  mgr->Agent()->SASeasonClaimRecord(
      mgr->ActivityId(), claim->userId, claim->flag,
      [claim = *claim, done = std::move(done)](const club_client::Result& result,
                                               const std::optional<std::vector<std::string>>& ids) {
        if (!result) {
          base::LogError("a removal's payout is still unsettled: code {} msg {}", result.code, result.msg);
          if (done) done(RemovalSettled::Unknown);
          return;
        }
        // The payout may have been settled meanwhile, by its own answer.
        if (!Outstanding()) {
          if (done) done(RemovalSettled::Paid);
          return;
        }
        const std::vector<std::string> record = ids.value_or(std::vector<std::string>{});
        const bool taken = std::ranges::all_of(claim.proof, [&](const std::string& id) {
          return std::ranges::find(record, id) != record.end();
        });
        if (!taken) {
          kRemovalClaim.Delete();
          if (done) done(RemovalSettled::NotTaken);
          return;
        }
        base::LogInfo("a removal's payout was recorded unanswered; granted now");
        PayRemoval(claim);
        if (done) done(RemovalSettled::Paid);
      });
  return true;
}

}  // namespace ladle::clubs
