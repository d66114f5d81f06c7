// The game's copy of the club's season: its flag, the club's total and level, the player's own contribution
// and the rewards that the player has claimed. The service fills it; these are its rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "club_client/records/season_records.h"

namespace ladle::clubs {

// A club member as the club view shows them.
struct MyPlayerInfo {
  std::string userId;
  std::string userName;
  int role = 0;  // a PlayerRole number
  std::int64_t contribute = 0;
  // The member's profile, decoded; absent when it was missing or unreadable.
  std::optional<base::Json> extendInfo;
};

// What a donation of some exp would do to the club.
struct SalvagePreview {
  int levels = 0;
  // Within the reached level when one was gained, else the added exp alone.
  std::int64_t exp = 0;
  float progress = 0;  // the fill of the reached level
  std::int64_t needExp = 0;
};

class MyClubInfo {
 public:
  std::optional<club_client::SeasonFlagInfo> seasonFlagInfo;
  std::optional<club_client::SeasonGuildInfo> seasonClubInfo;
  int clubLv = 0;
  std::int64_t clubExp = 0;
  std::int64_t clubNeedExp = 0;
  float clubExpProgress = 0;
  std::int64_t totalClubExp = 0;
  std::int64_t playerContribute = 0;
  std::vector<int> rewardIdList;
  base::DateTime seaEndTime;

  // -1 while no season is known.
  int GetFlag() const;
  // The club level at which the player's rewards begin: the level at joining, in that season.
  int GetStartClubLv() const;
  // A new flag starts the player's contribution again, until the season members tell it.
  void SetFlagData(const club_client::SeasonFlagInfo& flag);
  void SetClubLvData(const club_client::SeasonGuildInfo& info);
  void SetRewardsList(const std::vector<std::string>& ids);
  void SetPlayerContribute(std::int64_t contribute);
  // Whether `playerContribute` is the service's for this season. A donation sends a total, so it waits for
  // it.
  bool IsContributeKnown() const { return contributeFlag_ && *contributeFlag_ == GetFlag(); }
  bool IsClaimed(int rewardId) const;

  bool IsClubMax() const;
  base::DateTime GetSeasonEndTime() const;
  // What is left of the season, coloured: days, hours or minutes.
  std::string GetShowEndTime() const;
  // The level before the first reward still to be claimed.
  int ShowRewardsIndex() const;
  bool CanClaimRewards() const { return clubLv > 0 && ShowRewardsIndex() < clubLv; }
  std::string GetClubExpProgress() const;
  SalvagePreview AddGuildSalvageLv(std::int64_t exp) const;

 private:
  std::optional<int> contributeFlag_;
};

}  // namespace ladle::clubs
