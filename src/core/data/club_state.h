// What the rest of the game knows of the player's club: the values that outlive a run, and one interface to
// the club feature, which lives above.
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/pref.h"

namespace ladle::core {

namespace club {

inline const engine::IntPref HaveGuildBoxNum{"HaveGuildBoxNum"};
// The season in which the player joined, and the club's level then: rewards up to it are not theirs.
inline const engine::IntPref JoinClubFlag{"JoinClubFlag", -1};
inline const engine::IntPref JoinClubLv{"JoinClubLv", 1};
// The club level up to which profit rewards have been claimed.
inline const engine::IntPref SaveClubLv{"SaveClubLv", 1};
// When the player, having left a club, may join another.
inline const engine::DateTimePref DtQuitClubCd{"DtQuitClubCd"};

// The club that the player was in when last seen.
std::string SaveClubId();
void SetSaveClubId(std::string id);

}  // namespace club

class ClubState {
 public:
  virtual ~ClubState() = default;

  // Whether the game has a club service to reach at all.
  virtual bool HasService() const = 0;
  virtual bool IsMember() const = 0;
  virtual std::string ClubId() const = 0;
  virtual int ClubLv() const = 0;
  virtual int SeasonFlag() const = 0;
  virtual bool CanClaimRewards() const = 0;
  // Signs in to the club service, or refreshes the player's club once signed in.
  virtual void InitGuild() = 0;
  // Tells the club of the player's new level or outfit; `SyncPlayerInfo`, of a new name too.
  virtual void UpdatePlayerInfo() = 0;
  virtual void SyncPlayerInfo() = 0;
};

// The state that was wired in. Until one is, the player is not a member of any club.
ClubState& Club();
void WireClubState(std::unique_ptr<ClubState> state);

}  // namespace ladle::core
