// The rewarded-ad track: up to five ads a day, some minutes apart, whose count pays the day's milestones, and
// a weekly reward for the ads watched anywhere.
#pragma once

#include <functional>
#include <optional>

#include "base/time_span.h"
#include "core/numbers/long3.h"
#include "core/records/player_attr.h"
#include "core/rewards/reward_slot.h"
#include "core/tables/rows/store_rows.h"

namespace ladle::core {

inline constexpr int kTrackAdsPerDay = 5;

// The milestones' rewards are those of the reward slot's first eleven codes, up to a given item.
inline constexpr int kAdsRewardCodeCount = 11;

// The time until the track's next ad may be watched; nothing or less when it may.
base::TimeSpan TrackAdCooldownLeft();
bool CanWatchTrackAd();
// Plays an ad for the track. Once it has been watched, the count rises, the wait starts, the player record is
// saved and `watched` runs.
void WatchTrackAd(std::function<void()> watched);

// The milestone of that position in the table, and its claim record; null for none.
const GameDatas::AdsDailyReward* AdsMilestone(int index);
AdsRewardAttr* AdsMilestoneState(int index);
// Reached today, and not yet claimed.
bool CanClaimAdsMilestone(int index);
// The gold of a gold reward: the income of every dish of the restaurant times the value.
Long3 AdsRewardGold(int value);
// Grants the milestone's reward once a day, and saves. Nothing when it cannot be claimed.
std::optional<RewardGrant> ClaimAdsMilestone(int index);

// The week's ads, shown no higher than the need.
int WeeklyAdsShown();
bool CanClaimWeeklyAdsReward();
// Opens the week's box and saves. False when the week's ads fall short or it was claimed.
bool ClaimWeeklyAdsReward();

}  // namespace ladle::core
