/*
 * Keeps the rewarded-ad track on the player record, which holds the day's count, the end of the
 * wait and the claim states. Watching an ad raises the day's count and starts the wait, and that
 * count decides which table milestones can be claimed. The weekly reward goes by a separate weekly
 * count, which is read here but not raised. Both claims test their condition again, mark the
 * state, then grant and save.
 */
#include "core/rewards/ads_track.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/rewards/reward_slot.h"
#include "core/tables/data_advert.h"

namespace ladle::core {
namespace {

constexpr int kClaimed = 1;

}  // namespace

// The record stores the moment the wait ends, so the result turns negative once that moment has
// passed.
base::TimeSpan TrackAdCooldownLeft() {
  return DataMgr::beanPlayer().DtAdsRewardCdTime() - NativeBridge::Now();
}

bool CanWatchTrackAd() {
  return DataMgr::beanPlayer().TotalTodayWatchAdCount() < kTrackAdsPerDay &&
         TrackAdCooldownLeft().TotalSeconds() <= 0;
}

void WatchTrackAd(std::function<void()> watched) {
  if (!CanWatchTrackAd()) return;
  NativeBridge::TryPlayRewardAd(AdsPage::free_reward, [watched = std::move(watched)] {
    BeanPlayer& player = DataMgr::beanPlayer();
    // The wait runs from the end of the ad, not from the request to play it.
    player.SetDtAdsRewardCdTime(NativeBridge::Now().AddMinutes(kTrackAdCooldownMinutes));
    // The cap holds the count at five: 4 becomes 5, and 5 stays 5.
    player.SetTotalTodayWatchAdCount(std::min(player.TotalTodayWatchAdCount() + 1, kTrackAdsPerDay));
    player.Save();
    if (watched) watched();
  });
}

const GameDatas::AdsDailyReward* AdsMilestone(int index) {
  const auto& rows = DataMgr::dataAdvert().AdsDailyRewards();
  return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
}

AdsRewardAttr* AdsMilestoneState(int index) { return DataMgr::beanPlayer().GetAdsDailyRewardBean(index); }

// With a needNum of 3, the milestone opens at a count of 3 and stays claimable above it until
// claimed.
bool CanClaimAdsMilestone(int index) {
  const GameDatas::AdsDailyReward* row = AdsMilestone(index);
  const AdsRewardAttr* state = AdsMilestoneState(index);
  return row && state && state->state != kClaimed &&
         DataMgr::beanPlayer().TotalTodayWatchAdCount() >= row->needNum;
}

Long3 AdsRewardGold(int value) {
  return DataMgr::HasChapter() ? DataMgr::beanChapter().GetAllFoodIncome() * value : Long3{};
}

std::optional<RewardGrant> ClaimAdsMilestone(int index) {
  // Passing this test also proves that the row and the state exist, so both can be dereferenced
  // below.
  if (!CanClaimAdsMilestone(index)) return std::nullopt;
  const GameDatas::AdsDailyReward& row = *AdsMilestone(index);
  AdsMilestoneState(index)->state = kClaimed;

  RewardGrant grant;
  const auto type = static_cast<RewardType>(row.rewardType);
  if (type == RewardType::Gold) {
    // Gold is worked out here because GrantReward would multiply an investor's profit; given a
    // zero profit, it would pay its fallback of 135.
    grant = {.granted = DataMgr::HasChapter(), .gold = AdsRewardGold(row.rewardVal)};
    if (grant.granted) DataMgr::GrantPlayerGold(grant.gold);
  } else if (row.rewardType > 0 && row.rewardType < kAdsRewardCodeCount) {
    // Gold aside, these grant as reward slots do.
    grant = GrantReward({.type = type, .value = static_cast<double>(row.rewardVal)}, Long3{});
    // GrantReward credits the gems but does not report them.
    if (type == RewardType::Gems) OrkMgr::Event_gem_get(OrkGemType::ads_reward, row.rewardVal);
  } else {
    base::LogWarning("Ad milestone {} has reward code {}, which grants nothing", index, row.rewardType);
  }
  // The gold branch has saved nothing yet, and the claim mark must be kept even where the code
  // granted nothing.
  DataMgr::beanPlayer().Save();
  return grant;
}

int WeeklyAdsShown() {
  return std::min(DataMgr::beanPlayer().TotalWeekWatchAdCount(),
                  DataMgr::dataAdvert().GetWeeklyAdsCountMax());
}

bool CanClaimWeeklyAdsReward() {
  BeanPlayer& player = DataMgr::beanPlayer();
  return player.GetAdsWeeklyRewardBean().state != kClaimed &&
         player.TotalWeekWatchAdCount() >= DataMgr::dataAdvert().GetWeeklyAdsCountMax();
}

bool ClaimWeeklyAdsReward() {
  if (!CanClaimWeeklyAdsReward()) return false;
  BeanPlayer& player = DataMgr::beanPlayer();
  // The mark comes before GrantReward, whose closing save of the player record stores both.
  player.GetAdsWeeklyRewardBean().state = kClaimed;
  // Stored first, so that without a box window the box waits for the player.
  GrantReward({.type = RewardType::BigBox, .value = 1}, Long3{});
  return true;
}

}  // namespace ladle::core
