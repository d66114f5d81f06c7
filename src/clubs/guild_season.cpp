// The club's season: its flag, the club's total and level, the members' contributions, and the claims.
#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "clubs/answers.h"
#include "clubs/club_rewards.h"
#include "clubs/donation.h"
#include "clubs/guild_mgr.h"
#include "core/analytics/ork_mgr.h"
#include "core/codes/reward_type.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/tables/data_guild.h"
#include "core/utils/player_extend_info.h"

namespace ladle::clubs {
namespace {

using club_client::Result;
using club_client::wire::Player;

// Empty text gives no profile, so the callers that test the result leave a member's earlier
// profile in place instead of wiping it.
std::optional<base::Json> Profile(const std::string& text) {
  return text.empty() ? std::nullopt : core::Utils::GetPlayerExtendInfo(text);
}

}  // namespace

// Fetches the flag first and the rest of the season after it, because the follow-up requests all
// send GetFlag(), which is -1 until a flag is stored. `callback` travels on to
// SaFetchSeasonGuildInfo and answers when the club's total is in, or false if that fetch fails.
// `callback2` answers as soon as the flag is known, while the follow-ups are still out. If the
// flag cannot be fetched, neither one is called.
void GuildMgr::SyncSeasonFlag(Done<bool> callback, Done<bool> callback2) {
  if (!agent_) return;
  agent_->SAGetSeasonFlag(activityId_, loginUserId_,
                          [this, callback = std::move(callback), callback2 = std::move(callback2)](
                              const Result& result, const std::optional<club_client::SeasonFlagInfo>& flag) {
                            if (!result || !flag) {
                              base::LogError("SAGetSeasonFlag 获取赛季标识失败code：{} msg:{}", result.code,
                                             result.msg);
                              OpenErrorWindowIfClubShown();
                              return;
                            }
                            // The flag must be stored before the end time is copied and before the
                            // three requests below, which read it back through myClubInfo.
                            myClubInfo.SetFlagData(*flag);
                            seaEndTime_ = myClubInfo.seaEndTime;
                            // A season that had ended by the game's clock before it was fetched, as with the
                            // clocks apart, ended while the player saw none of it: nothing is told.
                            if (seaEndTime_ != base::DateTime() && seaEndTime_ <= core::NativeBridge::Now())
                              announcedSeaEnd_ = seaEndTime_;
                            GetSaSeasonClaimRecord({});
                            GetFetchSeasonMembers({});
                            SaFetchSeasonGuildInfo(callback);
                            Call(callback2, true);
                          });
}

void GuildMgr::GetSaSeasonClaimRecord(Done<bool> callback) {
  if (!agent_) return;
  agent_->SASeasonClaimRecord(activityId_, loginUserId_, myClubInfo.GetFlag(),
                              [this, callback = std::move(callback)](
                                  const Result& result, const std::optional<std::vector<std::string>>& ids) {
                                if (!result) {
                                  base::LogError(
                                      "SASeasonClaimRecord 玩家在某赛季领取奖励信息查询失败code：{} msg:{}",
                                      result.code, result.msg);
                                  OpenErrorWindow();
                                  Call(callback, false);
                                  return;
                                }
                                // The service's record replaces the local list, and a success
                                // without a list empties it. SettleOutstandingClaim comes after,
                                // so that it runs against the fresh record.
                                myClubInfo.SetRewardsList(ids.value_or(std::vector<std::string>{}));
                                SettleOutstandingClaim();
                                Call(callback, true);
                              });
}

// Spreads the season's contributions over the roster that GetMembersWithGuild built, and picks out
// the player's own total. It adds no members itself. Without a guild it returns and leaves the
// callback uncalled.
void GuildMgr::GetFetchSeasonMembers(Done<bool> callback) {
  if (!agent_ || !agent_->GetMyGuild()) return;
  // Kept by value so that the answer can be matched with the season it was asked for, since
  // myClubInfo may hold a newer flag by the time it arrives.
  const int flag = myClubInfo.GetFlag();
  agent_->SAFetchSeasonMember(
      activityId_, flag, ClubId(),
      [this, flag, callback = std::move(callback)](
          const Result& result, const std::optional<std::vector<club_client::wire::SeasonPlayerInfo>>& list) {
        if (!result) {
          base::LogError("SAFetchSeasonMember 赛季活动公会玩家信息查询失败code：{} msg:{}", result.code,
                         result.msg);
          OpenErrorWindow();
          Call(callback, false);
          return;
        }
        // An answer for an older season tells nothing of this one.
        if (flag == myClubInfo.GetFlag()) {
          std::int64_t own = 0;
          for (const auto& member : list.value_or(std::vector<club_client::wire::SeasonPlayerInfo>{})) {
            // A uid that is not in the roster is skipped here, so the roster has to be loaded for
            // contributions to show beside the names.
            const auto found = std::ranges::find(myClubPlayerInfos, member.uid(), &MyPlayerInfo::userId);
            if (found != myClubPlayerInfos.end()) {
              found->contribute = static_cast<std::int64_t>(member.contribute());
              if (auto profile = Profile(member.user_extents())) found->extendInfo = std::move(profile);
            }
            // Taken outside the roster match, so the player's own total is found even while the
            // roster is empty.
            if (member.uid() == loginUserId_) own = static_cast<std::int64_t>(member.contribute());
          }
          // A player who has given nothing yet is not listed, and their total is 0.
          myClubInfo.SetPlayerContribute(own);
          // Follows SetPlayerContribute, so the season total already counts as known when an
          // outstanding donation is settled against it.
          SettleDonation(flag, own);
        }
        // An answer for an older season also ends in true: the request succeeded, though nothing
        // was stored.
        Call(callback, true);
      });
}

// Stores the club's total, from which the level follows, and then does the work that needs that
// level: noting the joining level and recording new profit rewards.
void GuildMgr::SaFetchSeasonGuildInfo(Done<bool> callback) {
  if (!agent_ || !agent_->GetMyGuild()) return;
  agent_->SAFetchSeasonGuildInfo(
      activityId_, myClubInfo.GetFlag(), ClubId(),
      [this, callback = std::move(callback)](const Result& result,
                                             const std::optional<club_client::SeasonGuildInfo>& info) {
        if (!result || !info) {
          base::LogError("SAFetchSeasonGuildInfo 查询公会玩家信息失败code：{} msg:{}", result.code,
                         result.msg);
          Call(callback, false);
          return;
        }
        myClubInfo.SetClubLvData(*info);
        // The exchange clears the mark, so one successful fetch after a create or join notes the
        // level and later ones leave it alone. A failed fetch returns above and keeps the mark for
        // the next try. Clearing it also lifts the block in CanClaimRewards, which is why the
        // reward check is notified here.
        if (std::exchange(recordJoinLevel_, false)) {
          // Flag and level are saved as a pair: MyClubInfo uses the joining level only while the
          // saved flag equals the current season's.
          core::club::JoinClubFlag.Set(myClubInfo.GetFlag());
          core::club::JoinClubLv.Set(myClubInfo.clubLv);
          base::LogInfo("createGuild club lv={}", myClubInfo.clubLv);
          Notify(core::ChangeNotifys::CheckGuildRewards);
        }
        CheckProfitRewardsGet();
        Call(callback, true);
      });
}

// Walks the levels above the last one saved. With 3 saved and the club at level 6, it looks at
// levels 4, 5 and 6, which are table rows 3, 4 and 5, and claims those whose reward is a profit
// multiplier. Other rewards are left for the player to claim.
void GuildMgr::CheckProfitRewardsGet() {
  const int saved = core::club::SaveClubLv.Get();
  const int level = myClubInfo.clubLv;
  const core::DataGuild& table = core::DataMgr::dataGuild();
  for (int lv = saved + 1; lv <= level; ++lv) {
    // The bound is tested before GetGuild reads the row, so a level beyond the table is passed
    // over.
    if (myClubInfo.IsClaimed(lv) || lv - 1 >= table.GetGuildLvMax()) continue;
    if (table.GetGuild(lv - 1).rewardType != core::RewardType::ProfitMultiplier) continue;
    ClaimRewards(lv, {});
    base::LogInfo("<color=#00ffff>当前等级是收益奖励 lv:{}</color>", lv);
  }
  // Written even when the level has dropped. If 6 was saved and the club now stands at 2, the mark
  // falls to 2, and levels 3 and up are looked at again as the club climbs.
  core::club::SaveClubLv.Set(level);
}

void GuildMgr::ClaimRewards(int rewardId, Done<bool> callback) {
  if (!agent_) return;
  agent_->SASeasonClaim(activityId_, loginUserId_, myClubInfo.GetFlag(), std::to_string(rewardId),
                        [this, rewardId, callback = std::move(callback)](const Result& result) {
                          if (!result) {
                            base::LogError("SASeasonClaim 赛季活动领取奖励记录失败code：{} msg:{}",
                                           result.code, result.msg);
                            OpenErrorWindow();
                            Call(callback, false);
                            return;
                          }
                          // Recorded is claimed, even before the record is read again.
                          if (!myClubInfo.IsClaimed(rewardId)) myClubInfo.rewardIdList.push_back(rewardId);
                          core::OrkMgr::Event_team_reward(rewardId);
                          Notify(core::ChangeNotifys::ClaimGuildRewards);
                          Notify(core::ChangeNotifys::CheckGuildRewards);
                          // This refresh replaces the whole local list with the service's record;
                          // the caller's answer does not wait for it.
                          GetSaSeasonClaimRecord({});
                          Call(callback, true);
                        });
}

void GuildMgr::ClaimRewards(const std::vector<std::string>& rewardIds, Done<bool> callback) {
  if (!agent_) return;
  // rewards_ holds what a removal notice still owes. With nothing owed there is nothing to record,
  // so the caller hears true at once and no request goes out.
  if (rewards_.empty()) {
    Call(callback, true);
    return;
  }
  agent_->SASeasonClaim(activityId_, loginUserId_, myClubInfo.GetFlag(), rewardIds,
                        [this, rewardIds, callback = std::move(callback)](const Result& result) {
                          if (!result) {
                            base::LogError("SASeasonClaims 赛季活动领取奖励记录失败code：{} msg:{}",
                                           result.code, result.msg);
                            // Unlike the single claim, a failure here opens no error window; the
                            // caller learns of it through the false.
                            Call(callback, false);
                            return;
                          }
                          for (const std::string& id : rewardIds) {
                            // An id that is not a number is reported to analytics as 0.
                            core::OrkMgr::Event_team_reward(base::TryParseInt(id).value_or(0));
                          }
                          Notify(core::ChangeNotifys::ClaimGuildRewards);
                          Notify(core::ChangeNotifys::CheckGuildRewards);
                          GetSaSeasonClaimRecord({});
                          Call(callback, true);
                        });
}

void GuildMgr::GetMembersWithGuild(Done<const std::vector<Player>&> callback) {
  if (!IsJoinGuild() || !agent_->GetMyGuild()) return;
  // The roster is emptied when the request goes out, so it stays empty until the answer comes, and
  // also if the request fails. On failure the callback is not called.
  myClubPlayerInfos.clear();
  agent_->GetAllMembersWithGuild(
      ClubId(), [this, callback = std::move(callback)](const Result& result,
                                                       const std::optional<std::vector<Player>>& players) {
        if (!result) {
          base::LogError("获取公会内玩家失败, code: {}, msg: {}", result.code, result.msg);
          OpenErrorWindow();
          return;
        }
        if (!players) return;
        for (const Player& player : *players) {
          // Looking the id up first keeps one row per member when two requests overlap, since both
          // clear the roster before either answer fills it.
          const auto found = std::ranges::find(myClubPlayerInfos, player.user_id(), &MyPlayerInfo::userId);
          if (found == myClubPlayerInfos.end()) {
            // The contribution starts at 0 and is filled in by GetFetchSeasonMembers.
            myClubPlayerInfos.push_back({.userId = player.user_id(),
                                         .userName = player.user_name(),
                                         .role = static_cast<int>(player.role()),
                                         .extendInfo = Profile(player.extended_info())});
          } else {
            // A row that is already there keeps its name and contribution; the role is refreshed,
            // and the profile only when a readable one came.
            found->role = static_cast<int>(player.role());
            if (auto profile = Profile(player.extended_info())) found->extendInfo = std::move(profile);
          }
        }
        Call<const std::vector<Player>&>(callback, *players);
        base::LogInfo("club members: {}", players->size());
      });
}

float GuildMgr::AddClubProfit() const { return core::DataMgr::GetClubProfitMult(); }

}  // namespace ladle::clubs
