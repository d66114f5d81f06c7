/*
 * Loads the ad placements, keyed by group, the list of daily rewards, and the weekly reward as a
 * single row.
 */
#include "core/tables/data_advert.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

DataAdvert::DataAdvert()
    : adverts_(LoadDatas<GameDatas::Advert>(), &GameDatas::Advert::Group),
      dailyRewards_(LoadDatas<GameDatas::AdsDailyReward>("Advert/AdsDailyReward")),
      weeklyReward_(LoadData<GameDatas::AdsWeeklyReward>("Advert/AdsWeeklyReward")) {}

}  // namespace ladle::core
