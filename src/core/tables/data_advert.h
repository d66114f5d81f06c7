// The ad placements, and the rewards for watching many ads.
#pragma once

#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/store_rows.h"

namespace ladle::core {

class DataAdvert {
 public:
  DataAdvert();

  const GameDatas::Advert* GetAdvertData(int groupId) const { return adverts_.Find(groupId); }
  const std::vector<GameDatas::AdsDailyReward>& AdsDailyRewards() const { return dailyRewards_; }
  const GameDatas::AdsWeeklyReward& AdsWeeklyReward() const { return weeklyReward_; }

  // The ads that complete each track.
  int GetDailyAdsCountMax() const { return dailyRewards_.empty() ? 0 : dailyRewards_.back().needNum; }
  int GetWeeklyAdsCountMax() const { return weeklyReward_.needNum; }

 private:
  KeyedRows<GameDatas::Advert> adverts_;
  std::vector<GameDatas::AdsDailyReward> dailyRewards_;
  GameDatas::AdsWeeklyReward weeklyReward_;
};

}  // namespace ladle::core
