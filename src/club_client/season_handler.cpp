/*
 * Checks the arguments of a season operation, builds its wire request and hands that to `api_`
 * together with the callback. When a check fails, the callback goes to Refuse instead and nothing
 * is sent. Operations that fetch something also pass a function that turns the reply into the
 * record or list the callback expects. The handler keeps no state of its own between calls.
 */
#include "club_client/season_handler.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "club_client/api/request_helper_web.h"

namespace ladle::club_client {
namespace {

struct Check {
  // True when the argument is acceptable; `code` and `msg` matter only when it is false.
  bool holds;
  int code;
  const char* msg;
};

Check HasActivity(const std::string& activityId) {
  return {!activityId.empty(), 104, "activity_id is null!"};
}
Check HasUser(const std::string& uid) { return {!uid.empty(), 105, "user_id is null!"}; }
Check HasGuild(const std::string& gid) { return {!gid.empty(), 107, "guildId is null!"}; }
// Zero is a valid flag; only negative numbers are refused.
Check HasFlag(int flag) { return {flag >= 0, 202, "flag error!"}; }
// Shares its code with HasFlag, so only the text tells a caller which of the two failed.
Check HasSeasonFlag(int flag) { return {flag >= 0, 202, "season_flag error!"}; }

// Refuses with the first check that fails, if one does.
bool Refused(const auto& callback, std::initializer_list<Check> checks) {
  // The order of the list decides which error is reported: with both the activity and the user
  // empty, the caller gets 104 and not 105. All checks have been evaluated by the time the list
  // arrives, so none may depend on an earlier one having held.
  const auto failed = std::ranges::find(checks, false, &Check::holds);
  if (failed != checks.end()) Refuse(callback, failed->code, failed->msg);
  return failed != checks.end();
}

// Fills the three fields that the requests about a club share. `Request` cannot be deduced from
// the arguments, so the caller names it, and it needs setters with these names.
template <class Request>
Request AboutGuild(const std::string& activityId, int flag, const std::string& gid) {
  Request request;
  request.set_activity_id(activityId);
  request.set_flag(flag);
  request.set_gid(gid);
  return request;
}

// The counterpart for requests about a player's rewards, which carry the season in `season_flag`
// and not in `flag`.
template <class Request>
Request AboutClaims(const std::string& activityId, const std::string& uid, int seasonFlag) {
  Request request;
  request.set_activity_id(activityId);
  request.set_uid(uid);
  request.set_season_flag(seasonFlag);
  return request;
}

}  // namespace

void SeasonHandler::SAGetSeasonFlag(const std::string& activityId, const std::string& userId,
                                    DVGetSeasonFlagCallBack callback) {
  // Refused only borrows the callback, so it is still whole when it is moved into the call below.
  if (Refused(callback, {HasActivity(activityId), HasUser(userId)})) return;
  wire::GetSeasonFlagReq request;
  request.set_activity_id(activityId);
  request.set_user_id(userId);
  api_.Fetch<wire::GetSeasonFlagResp>(
      Action::A_S_FLAG, std::move(request), std::move(callback), [](const auto& season) {
        // Designated initialisers have to follow the order in which the struct declares its
        // fields, so the end comes before the start.
        return SeasonFlagInfo{
            .flag = season.flag(), .endTime = season.end_time(), .startTime = season.start_time()};
      });
}

void SeasonHandler::SACommitContribute(const std::string& activityId, int flag, std::int64_t contribute,
                                       const std::string& uid, const std::string& gid,
                                       const std::string& userExtents, const std::string& guildExtents,
                                       DVCommonCallBack callback) {
  // `contribute` is not among the checks, so zero or a negative total is sent as given.
  if (Refused(callback, {HasActivity(activityId), HasUser(uid), HasGuild(gid), HasFlag(flag)})) return;
  auto request = AboutGuild<wire::CommitContributeReq>(activityId, flag, gid);
  request.set_contribute(contribute);
  request.set_uid(uid);
  request.set_user_extents(userExtents);
  request.set_guild_extents(guildExtents);
  api_.Send(Action::A_S_COMMIT, std::move(request), std::move(callback));
}

void SeasonHandler::SAFetchSeasonGuildInfo(const std::string& activityId, int flag, const std::string& gid,
                                           DVFetchSeasonGuildInfoCallBack callback) {
  if (Refused(callback, {HasActivity(activityId), HasGuild(gid), HasFlag(flag)})) return;
  api_.Fetch<wire::FetchSeasonGuildInfoResp>(
      Action::A_S_GUILD_FETCH, AboutGuild<wire::FetchSeasonGuildInfoReq>(activityId, flag, gid),
      std::move(callback), [](const auto& guild) {
        // These values are matched by position, so they follow the field order of SeasonGuildInfo.
        return SeasonGuildInfo{guild.contribute(), guild.guild_extents()};
      });
}

void SeasonHandler::SAFetchSeasonMember(const std::string& activityId, int flag, const std::string& gid,
                                        DVFetchSeasonMemberCallBack callback) {
  if (Refused(callback, {HasActivity(activityId), HasGuild(gid), HasFlag(flag)})) return;
  api_.Fetch<wire::FetchSeasonMemberResp>(
      Action::A_S_MEBER_FETCH, AboutGuild<wire::FetchSeasonMemberReq>(activityId, flag, gid),
      std::move(callback), [](const auto& members) { return ToList(members.list()); });
}

void SeasonHandler::SASeasonClaim(const std::string& activityId, const std::string& uid, int seasonFlag,
                                  const std::string& rewardId, DVCommonCallBack callback) {
  // The reward is checked before the season flag, so an empty id with a flag of -1 is refused with
  // 108, not 202.
  const Check hasReward{!rewardId.empty(), 108, "reward_id is null!"};
  if (Refused(callback, {HasActivity(activityId), HasUser(uid), hasReward, HasSeasonFlag(seasonFlag)}))
    return;
  auto request = AboutClaims<wire::SeasonClaimReq>(activityId, uid, seasonFlag);
  // A single claim fills `reward_id` and leaves the list empty. The overload for several does the
  // reverse, under the same action.
  request.set_reward_id(rewardId);
  api_.Send(Action::A_S_REWARD_CLAIM, std::move(request), std::move(callback));
}

void SeasonHandler::SASeasonClaim(const std::string& activityId, const std::string& uid, int seasonFlag,
                                  const std::vector<std::string>& rewardIds, DVCommonCallBack callback) {
  // Only the list as a whole is checked. An empty or repeated id inside it is sent on as it
  // stands.
  const Check hasRewards{!rewardIds.empty(), 108, "reward_list is null!"};
  if (Refused(callback, {HasActivity(activityId), HasUser(uid), hasRewards, HasSeasonFlag(seasonFlag)}))
    return;
  auto request = AboutClaims<wire::SeasonClaimReq>(activityId, uid, seasonFlag);
  for (const std::string& id : rewardIds) request.add_reward_id_list(id);
  api_.Send(Action::A_S_REWARD_CLAIM, std::move(request), std::move(callback));
}

void SeasonHandler::SASeasonClaimRecord(const std::string& activityId, const std::string& uid, int seasonFlag,
                                        DVSeasonClaimRecordCallBack callback) {
  if (Refused(callback, {HasActivity(activityId), HasUser(uid), HasSeasonFlag(seasonFlag)})) return;
  // The ids come back as a plain list of strings, without a record type of their own.
  api_.Fetch<wire::SeasonClaimRecordResp>(
      Action::A_S_REWARD_LIST, AboutClaims<wire::SeasonClaimRecordReq>(activityId, uid, seasonFlag),
      std::move(callback), [](const auto& claims) { return ToList(claims.reward_id_list()); });
}

}  // namespace ladle::club_client
