// Club seasons: members contribute, the service totals, and members claim rewards. DVGuildAgent offers these
// operations. They need no login: the caller names the player and the club, and the season by its flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "club_client/common/callback.h"
#include "club_client/protocol/ActivityGuild.pb.h"
#include "club_client/protocol/wire.h"
#include "club_client/records/season_records.h"

namespace ladle::club_client {

class RequestHelperWeb;

using DVGetSeasonFlagCallBack = Callback<SeasonFlagInfo>;
using DVFetchSeasonGuildInfoCallBack = Callback<SeasonGuildInfo>;
using DVFetchSeasonMemberCallBack = Callback<std::vector<wire::SeasonPlayerInfo>>;
using DVSeasonClaimRecordCallBack = Callback<std::vector<std::string>>;

class SeasonHandler {
 public:
  void SAGetSeasonFlag(const std::string& activityId, const std::string& userId,
                       DVGetSeasonFlagCallBack callback);

  // `contribute` is the player's new total for the season, not an increment.
  void SACommitContribute(const std::string& activityId, int flag, std::int64_t contribute,
                          const std::string& uid, const std::string& gid, const std::string& userExtents,
                          const std::string& guildExtents, DVCommonCallBack callback);
  void SAFetchSeasonGuildInfo(const std::string& activityId, int flag, const std::string& gid,
                              DVFetchSeasonGuildInfoCallBack callback);
  void SAFetchSeasonMember(const std::string& activityId, int flag, const std::string& gid,
                           DVFetchSeasonMemberCallBack callback);

  void SASeasonClaim(const std::string& activityId, const std::string& uid, int seasonFlag,
                     const std::string& rewardId, DVCommonCallBack callback);
  void SASeasonClaim(const std::string& activityId, const std::string& uid, int seasonFlag,
                     const std::vector<std::string>& rewardIds, DVCommonCallBack callback);
  // The ids of the rewards already claimed.
  void SASeasonClaimRecord(const std::string& activityId, const std::string& uid, int seasonFlag,
                           DVSeasonClaimRecordCallBack callback);

 protected:
  explicit SeasonHandler(RequestHelperWeb& api) : api_(api) {}
  ~SeasonHandler() = default;

 private:
  RequestHelperWeb& api_;
};

}  // namespace ladle::club_client
