// What the club windows ask of the club: founding, joining, leaving, removing, settings, the list of clubs,
// donations, and finding out whether the player was removed while away.
#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "clubs/answers.h"
#include "clubs/club_rewards.h"
#include "clubs/guild_mgr.h"
#include "core/analytics/ork_mgr.h"
#include "core/codes/reward_type.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/requests/club_requests.h"
#include "core/requests/requests.h"
#include "core/requests/tip_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_guild.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/base_window.h"
#include "shell/windows/shell_requests.h"

namespace ladle::clubs {
namespace {

using club_client::GuildJoinModle;
using club_client::Result;
using club_client::wire::GuildInfo;

// A removal notice is looked for this far back: 5 days.
constexpr std::int64_t kKickNoticeMs = 432'000'000;
constexpr int kQuitRefusedAsGone = 804;

// Every Wait below needs a StopWaiting on each path that the answer can take, or the waiting
// window stays open.
void Wait() { core::Open(shell::WaittingRequest{}); }
void StopWaiting() { shell::Close<shell::WaittingRequest>(); }
void Tip(std::string_view key) { core::Open(core::TipWindowRequest{.text = shell::Text(key)}); }
GuildJoinModle ModeOf(bool isPrivate) { return isPrivate ? GuildJoinModle::Private : GuildJoinModle::Public; }

}  // namespace

// From one hour up the time is rounded to the nearest hour, below that up to the next whole
// minute. So 90 minutes give "2h", 80 minutes give "1h" and 30 seconds give "1m"; time that is
// left never reads as "0m".
std::string GuildMgr::CooldownText(base::TimeSpan left) {
  if (left.TotalHours() >= 1) return fmt::format("{}h", std::llround(left.TotalHours()));
  return fmt::format("{}m", static_cast<long long>(std::ceil(left.TotalMinutes())));
}

// `minLv` is the stored minimum, which FoundClub has already raised by one from what the player
// typed. After a refusal the callback hears Error before the error window opens, and no club state
// is changed here.
void GuildMgr::CreateGuild(const std::string& name, int minLv, bool isPrivate, Done<JoinAnswer> callback) {
  if (!agent_) return;
  Wait();
  agent_->CreateGuild({.guildName = name,
                       .minLevel = minLv,
                       .geo = core::NativeBridge::currentRegion(),
                       .joinModle = ModeOf(isPrivate)},
                      [this, callback = std::move(callback)](const Result& result) {
                        StopWaiting();
                        if (!result) {
                          base::LogError("创建公会失败, code: {}, msg: {}", result.code, result.msg);
                          Call(callback, JoinAnswer::Error);
                          OpenErrorWindow();
                          return;
                        }
                        OnConnectedToIMSever();
                        Tip("k_createSucc");
                        myClubInfo.SetPlayerContribute(0);
                        core::OrkMgr::Event_team_switch(ClubId(), core::Behavior::establish, "");
                        recordJoinLevel_ = true;
                        // The club exists: the caller may charge for it now, and then says so. Its level
                        // follows with the season.
                        Call(callback, JoinAnswer::Success);
                        SyncSeasonFlag(
                            [this](bool known) {
                              // With the season unknown no level is reported, since clubLv may not
                              // be this club's.
                              if (known) core::OrkMgr::Event_team_level(myClubInfo.clubLv);
                            },
                            {});
                      });
}

// Joins in two requests: the club's details are fetched first, because the application takes the
// whole record and not the id. The callback hears Success, Applied or Error, but it is not called
// when there is no agent or the cooldown still runs.
void GuildMgr::JoinGuild(const std::string& clubId, Done<JoinAnswer> callback) {
  if (!agent_) return;
  // The stored value is the moment at which the cooldown ends, so a zero or negative rest lets the
  // player join.
  const base::TimeSpan left = core::club::DtQuitClubCd.Get() - core::NativeBridge::Now();
  if (left > base::TimeSpan()) {
    shell::TipsMgr::CreateTips(shell::Text("k_cdJoinClub", CooldownText(left)));
    return;
  }
  Wait();
  agent_->GetGuildInfo(clubId, [this, clubId, callback = std::move(callback)](
                                   const Result& result, const std::optional<GuildInfo>& guild) {
    // An answer that succeeds without a club counts as a failure too, as the next step reads the
    // record.
    if (!result || !guild) {
      base::LogError("加入公会失败, code: {}, msg: {}", result.code, result.msg);
      OpenErrorWindow();
      Call(callback, JoinAnswer::Error);
      StopWaiting();
      return;
    }
    agent_->Apply2JoinGuild(*guild, "", [this, clubId, callback](const Result& joined) {
      StopWaiting();
      if (!joined) {
        base::LogError("申请入会失败, code: {}, msg: {}", joined.code, joined.msg);
        Tip("k_joiningFailed");
        Call(callback, JoinAnswer::Error);
        return;
      }
      // A club that approves its members has only had an application.
      if (!IsJoinGuild()) {
        Tip("k_joiningApplied");
        Call(callback, JoinAnswer::Applied);
        return;
      }
      OnJoined(clubId, callback);
    });
  });
}

// Carries out a join that has taken hold. The callback and then the JoinGuildSucc listeners run
// before the season is asked for, so neither may count on the new club's season values.
void GuildMgr::OnJoined(const std::string& clubId, Done<JoinAnswer> callback) {
  myClubInfo.SetPlayerContribute(0);
  core::OrkMgr::Event_team_switch(clubId, core::Behavior::enter, "");
  OnConnectedToIMSever();
  Tip("k_joiningSucc");
  // CheckOfflineByKick looks for a removal only when a club id is saved, so a join must leave one
  // here.
  core::club::SetSaveClubId(clubId);
  recordJoinLevel_ = true;
  Call(callback, JoinAnswer::Success);
  Notify(core::ChangeNotifys::JoinGuildSucc);
  SyncSeasonFlag({}, {});
}

void GuildMgr::QuitGuild() {
  if (!agent_) return;
  // Copied before the request, because the event after a successful quit still has to name the
  // club that was left.
  const std::string clubId = ClubId();
  if (clubId.empty()) return;
  Wait();
  agent_->QuitGuild([this, clubId](const Result& result) {
    StopWaiting();
    if (!result) {
      base::LogError("退出公会失败, code: {}, msg: {}", result.code, result.msg);
      // Any refusal leaves the cooldown and the club's state as they were. For this one code the
      // club's details are also asked for again, with an empty handler, so nothing here reads that
      // answer.
      if (result.code == kQuitRefusedAsGone) agent_->GetGuildInfo(clubId, {});
      return;
    }
    core::OrkMgr::Event_team_switch(clubId, core::Behavior::quit, "");
    // The end of the cooldown is stored, not its length. With clubQuitCd at 2, quitting at 10:00
    // bars joining until 12:00, and JoinGuild shows "45m" at 11:15.
    core::club::DtQuitClubCd.Set(core::NativeBridge::Now().AddHours(core::Settings().clubQuitCd));
    ForgetClub();
    Notify(core::ChangeNotifys::QuitGuildSucc);
  });
}

// The callback runs only after a successful removal; a refusal opens the error window instead. The
// removed player learns of it through an offline message, which that player's own
// CheckOfflineByKick reads later.
void GuildMgr::KickMember(const std::string& userId, const std::string& /*name*/, Done<> callback) {
  if (!agent_) return;
  Wait();
  club_client::wire::Player player;
  player.set_user_id(userId);
  agent_->KickoutFromGuild(player, [this, userId, callback = std::move(callback)](const Result& result) {
    StopWaiting();
    if (!result) {
      base::LogError("踢人失败, code: {}, msg: {}", result.code, result.msg);
      OpenErrorWindow();
      return;
    }
    core::OrkMgr::Event_team_switch(ClubId(), core::Behavior::kick, userId);
    Notify(core::ChangeNotifys::KickMemberSucc);
    Call(callback);
    base::Json extents = base::Json::Object();
    extents.Set("userid", userId);
    extents.Set("clubId", ClubId());
    // Must stay a number under this key: QueueRemovalNotice discards a notice without it, and
    // GetUngetReward works out the unpaid rewards from it.
    extents.Set("clubLv", myClubInfo.clubLv);
    agent_->SendOfflineSystemMsg(userId, static_cast<int>(ClubSystemMessageType::OfflineKick),
                                 "User=" + userId + "被踢出公会", extents.ToString(), [](const Result& sent) {
                                   // The removal stands even if the notice cannot be sent; that
                                   // failure is only logged.
                                   if (!sent) {
                                     base::LogError("发送踢人离线系统消息失败, code: {}, msg: {}", sent.code,
                                                    sent.msg);
                                   }
                                 });
  });
}

// The name is sent back unchanged, which is why a held club is required; without one nothing is
// sent and the callback is not called. Otherwise the callback hears either outcome while the
// waiting window is still open.
void GuildMgr::UpdateClubInfo(int minLv, bool isPrivate, Done<bool> callback) {
  if (!agent_ || !agent_->GetMyGuild()) return;
  Wait();
  agent_->UpdateGuildInfo({.guildName = agent_->GetMyGuild()->name(),
                           .minLevel = minLv,
                           .geo = core::NativeBridge::currentRegion(),
                           .joinModle = ModeOf(isPrivate)},
                          [callback = std::move(callback)](const Result& result) {
                            if (!result) {
                              base::LogError("更新公会信息失败, code: {}, msg: {}", result.code, result.msg);
                            }
                            Call(callback, static_cast<bool>(result));
                            StopWaiting();
                          });
}

// After a failure the error window opens and the callback is not called. A successful answer
// without a list becomes an empty one.
void GuildMgr::GetRecommendGuildList(int index, Done<const std::vector<GuildInfo>&> callback) {
  if (!agent_) return;
  agent_->GetRecommondedGuilds(index, 50,
                               [this, callback = std::move(callback)](
                                   const Result& result, const std::optional<std::vector<GuildInfo>>& list) {
                                 if (!result) {
                                   base::LogError("获取推荐公会失败, code: {}, msg: {}", result.code,
                                                  result.msg);
                                   OpenErrorWindow();
                                   return;
                                 }
                                 const std::vector<GuildInfo> clubs = list.value_or(std::vector<GuildInfo>{});
                                 for (const GuildInfo& club : clubs)
                                   base::LogInfo("club {} {}", club.id(), club.name());
                                 // The list lives only for this call, so a callback that needs it
                                 // longer must copy it.
                                 Call<const std::vector<GuildInfo>&>(callback, clubs);
                               });
}

// The callback must run once on every path, the early refusal included: DonateItems clears its
// donating flag and the saved note there, and would otherwise refuse further donations for the
// rest of the run.
void GuildMgr::SaCommitContribute(int amount, Done<bool> callback) {
  if (!CanDonate() || amount <= 0 || !agent_->GetMyGuild()) {
    Call(callback, false);
    return;
  }
  // Kept from before the donation, because the refresh below may replace clubLv and the levels
  // gained are counted from here.
  const int oldLv = myClubInfo.clubLv;
  // The new season total is sent, not the increase: with 300 given so far, a donation of 40 sends
  // 340. SettleDonation compares against the same sum after a restart.
  agent_->SACommitContribute(
      activityId_, myClubInfo.GetFlag(), myClubInfo.playerContribute + amount, loginUserId_, ClubId(), "", "",
      [this, amount, oldLv, callback = std::move(callback)](const Result& result) {
        if (!result) {
          base::LogError("SACommitContribute 提交用户贡献度失败code：{} msg:{}", result.code, result.msg);
          OpenErrorWindow();
          Call(callback, false);
          return;
        }
        // The service holds the new total now, whatever the refreshes below bring.
        myClubInfo.SetPlayerContribute(myClubInfo.playerContribute + amount);
        SendMsg(ClubChatMessageKind::Salvaged, amount, "", "");
        core::OrkMgr::Event_team_goods(amount);
        // Called before the refreshes, so that a failed one cannot make a donation that was taken
        // look refused.
        Call(callback, true);
        SaFetchSeasonGuildInfo([this, oldLv, result](bool known) {
          if (!known) {
            base::LogError("SAFetchSeasonGuildInfo 查询公会玩家信息失败code：{} msg:{}", result.code,
                           result.msg);
            OpenErrorWindow();
            return;
          }
          base::LogInfo("<color=#00ffff>last lv:{}  new lv:{}</color>", oldLv, myClubInfo.clubLv);
          // Each level gained is reported by itself: from 3 to 5 it reports 4 and 5, and nothing
          // when the level has not risen.
          for (int lv = oldLv + 1; lv <= myClubInfo.clubLv; ++lv) core::OrkMgr::Event_team_level(lv);
          // DonateSucc goes out whether or not the members could be fetched, but only after the
          // season's club data has arrived.
          GetFetchSeasonMembers([](bool) { Notify(core::ChangeNotifys::DonateSucc); });
        });
      });
}

// Either outcome is only logged; this method itself changes no club state and tells no listener.
void GuildMgr::DismissGuild() {
  if (!agent_) return;
  agent_->DismissGuild(
      [](const Result& result) { base::LogInfo("dismissGuild {} {}", result.code, result.msg); });
}

void GuildMgr::CheckOfflineByKick() {
  // A saved club id without a current club is the sign of a removal while away; in any other case
  // there is nothing to look for.
  if (!agent_ || core::club::SaveClubId().empty() || IsJoinGuild()) return;
  base::LogInfo("<color=#00ffff>检查在离线过程中玩家是否被踢!!!</color>");
  // The clock counts seconds while the message list takes milliseconds, hence the factor before
  // the subtraction.
  const std::int64_t since = core::NativeBridge::Now().UnixSeconds() * 1000 - kKickNoticeMs;
  agent_->GetSystemOfflineMsgList(
      core::club::SaveClubId(), since,
      [this](const Result& result, const std::optional<std::vector<club_client::DVSystemMessage>>& list) {
        // An outstanding payout is settled all the same.
        if (!result || !list) return ReadNextRemovalNotice();
        for (const club_client::DVSystemMessage& msg : *list) {
          if (msg.type == 0) {
            agent_->DelMsg(msg.messageid, {});
          } else if (msg.type == static_cast<int>(ClubSystemMessageType::OfflineKick) &&
                     msg.setUserid == loginUserId_) {
            // Only queued here, not deleted, since the notice still has to be shown and its
            // rewards worked out.
            QueueRemovalNotice(msg);
          }
        }
        ReadNextRemovalNotice();
      });
}

// Once each, however often the notices are read.
void GuildMgr::QueueRemovalNotice(const club_client::DVSystemMessage& msg) {
  // The message id is the key, so a second check that returns a notice still in the queue adds
  // nothing.
  if (std::ranges::find(removalNotices_, msg.messageid, &RemovalNotice::messageId) != removalNotices_.end())
    return;
  const auto notice = base::Json::TryParse(msg.extents);
  const base::Json* level = notice && notice->IsObject() ? notice->Find("clubLv") : nullptr;
  // A notice without a whole club level is no notice.
  const auto clubLv = level && level->IsNumber() ? base::TryParseInt(level->ToString()) : std::nullopt;
  if (!clubLv) {
    // Deleted, so that a notice that cannot be read does not come back with every check.
    agent_->DelMsg(msg.messageid, {});
    return;
  }
  // The level is brought into the range from 1 to the highest club level, so a notice of level 0
  // counts as 1. The raw text is kept as well, because GetUngetReward parses it again.
  removalNotices_.push_back({.messageId = msg.messageid,
                             .extents = msg.extents,
                             .clubLv = std::clamp(*clubLv, 1, core::DataMgr::clubLvMax())});
}

void GuildMgr::ReadNextRemovalNotice() {
  // One notice at a time: the flag holds from the moment the claim record is requested until
  // AnswerRemovalNotice clears it or that request fails.
  if (isRemovalShown_) return;
  // A payout whose answer never came is settled first, and the notice that it answered is read only if it
  // was not taken.
  if (SettleRemovalClaim([this](RemovalSettled settled) {
        // Starts over once the old claim is decided. While its outcome is unknown no notice is
        // opened, as its rewards might be paid twice.
        if (settled != RemovalSettled::Unknown) ReadNextRemovalNotice();
      })) {
    return;
  }
  if (removalNotices_.empty()) return;
  // Set before the request, so that another call made while the answer is pending does not open a
  // second window.
  isRemovalShown_ = true;
  // The record of claims is read again, so that what an earlier notice paid is not owed twice.
  GetSaSeasonClaimRecord([this, notice = removalNotices_.front()](bool ok) {
    if (!ok) {
      // The notice stays at the front of the queue, and a later call can try it again.
      isRemovalShown_ = false;
      return;
    }
    // The window opens on the next frame.
    Post([this, notice] {
      // The rewards are worked out only now, with the claim record already read, because
      // GetUngetReward leaves out the claimed levels.
      core::Open(core::GuildBeKickRequest{
          .rewards = GetUngetReward(notice.extents), .clubLv = notice.clubLv, .messageId = notice.messageId});
    });
  });
}

// Returns whether another notice is waiting, not whether `msgId` was found.
bool GuildMgr::AnswerRemovalNotice(const std::string& msgId) {
  std::erase_if(removalNotices_, [&](const RemovalNotice& notice) { return notice.messageId == msgId; });
  // Must be cleared before ReadNextRemovalNotice, which returns at once while it is set.
  isRemovalShown_ = false;
  if (removalNotices_.empty()) return false;
  ReadNextRemovalNotice();
  return true;
}

// Adds up the unclaimed rewards from the season's starting level to the notice's level, with one
// entry for each reward type. It overwrites rewards_ and jsonData_ on every call. Text without a
// whole club level gives an empty list, as does a level no higher than the start.
UngetRewards GuildMgr::GetUngetReward(const std::string& json) {
  base::LogInfo("<color=#00ffff>GetUngetReward json={}</color>", json);
  rewards_.clear();
  jsonData_ = base::Json::TryParse(json);
  const base::Json* level = jsonData_ && jsonData_->IsObject() ? jsonData_->Find("clubLv") : nullptr;
  const auto parsed = level && level->IsNumber() ? base::TryParseInt(level->ToString()) : std::nullopt;
  if (!parsed) return rewards_;
  const int end = std::clamp(*parsed, 1, core::DataMgr::clubLvMax());
  int lv = myClubInfo.GetStartClubLv();
  base::LogInfo("<color=#00ffff>startLv={}</color>", lv);
  while (lv < end) {
    const core::GameDatas::Guild& row = core::DataMgr::dataGuild().GetGuild(lv);
    // Row lv holds the reward for reaching lv + 1, so the row is read first and the claim is
    // checked for the level reached. From 1 to 4 with level 3 claimed, rows 1 and 3 count and row
    // 2 is skipped. Stepping here also keeps each `continue` from repeating a level.
    ++lv;
    if (myClubInfo.IsClaimed(lv)) continue;
    // Negative types and profit multipliers are left out of the payout.
    if (static_cast<int>(row.rewardType) < 0 || row.rewardType == core::RewardType::ProfitMultiplier)
      continue;
    const int type = static_cast<int>(row.rewardType);
    const auto found = std::ranges::find(rewards_, type, &UngetRewards::value_type::first);
    if (found == rewards_.end()) {
      rewards_.emplace_back(type, row.rewardValue);
    } else {
      // Rewards of one type are merged: 10 and 20 of the same type become a single entry of 30.
      found->second += row.rewardValue;
    }
  }
  return rewards_;
}

// Lists the claim ids for the same span of levels as GetUngetReward, highest first: level 5 with a
// start of 2 gives "5", "4", "3". Levels already claimed or without a payout are not filtered out
// here, and a level at or below the start gives an empty list.
std::vector<std::string> GuildMgr::RemovalClaims(int clubLv) const {
  std::vector<std::string> ids;
  for (int lv = clubLv; lv > myClubInfo.GetStartClubLv(); --lv) ids.push_back(std::to_string(lv));
  return ids;
}

}  // namespace ladle::clubs
