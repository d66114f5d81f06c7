// Club rewards that the player claims: the next level's in the club view, and what a player removed while
// away is still owed. Each is granted once the service has recorded the claim, and only then.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/requests/club_requests.h"
#include "core/rewards/reward_slot.h"

namespace ladle::clubs {

// The reward that the club view offers next, by the level that brings it.
int NextClubRewardLv();
core::RewardSlot ClubRewardOf(int lv);

// Claims the next reward if the club's level has reached it. `done` has the grant, or none when nothing was
// granted; it is not called when nothing was asked.
void ClaimNextClubReward(std::function<void(std::optional<core::RewardGrant>)> done);

// Settles a level's claim that a lost answer or an ended run left open, once the service's record of claims
// has been read: granted if the record holds it, else forgotten, so that it may be claimed again.
void SettleOutstandingClaim();

// Claims the levels from the notice's club level down to the one above the joining level, grants the
// rewards that its window shows, and forgets the notice, and the club with the last notice. `done` says
// whether it was claimed. The claim is noted before it is sent, so that a lost answer or an ended run is
// settled from the service's record.
void ClaimRemovalRewards(const core::GuildBeKickRequest& notice, std::function<void(bool)> done);

enum class RemovalSettled { Paid, NotTaken, Unknown };

// Reads the service's record for a removal's payout that was sent and never answered: granted once if the
// record holds it, else forgotten, so that the notice offers it again. False when none is outstanding.
bool SettleRemovalClaim(std::function<void(RemovalSettled)> done);

}  // namespace ladle::clubs
