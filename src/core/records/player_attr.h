// The stored shapes of the player record. A name ending in "S" is the enciphered copy of its namesake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "base/date_time.h"

namespace ladle::core {

inline constexpr int kDailySpeedUpAds = 3;
inline constexpr int kFreeBoxUntouched = -1;
// The ad track's wait after each of its ads.
inline constexpr int kTrackAdCooldownMinutes = 3;

enum class DailyDealState {
  Locked = 0,
  Due = 1,  // the daily packs are to be put on sale again
  Handled = 2,
};

struct PlayerAttr {
  base::DateTime loginTime;     // the first start of the last day played
  base::DateTime loginNetTime;  // the server's time at its last new day
  std::optional<std::string> playerName;
  std::int64_t playerGems = 0;
  std::string playerGemsS;
  std::int64_t playerMerchantGems = 0;
  std::string playerMerchantGemsS;
  std::int64_t playerPetFoods = 0;
  std::string playerPetFoodsS;
  bool isFirstEnterGame = false;
  base::DateTime firstEnterGameTime;
  bool isNewDay = false;
  int playGameDay = 0;
  int totalTodayWatchAdCount = 0;
  int totalWeekWatchAdCount = 0;
  int totalWatchAdCount = 0;
  // Despite their names, these four are the times at which something ends.
  base::DateTime noadsPackTimeLeft;
  base::DateTime adsBoostTimeLeft;
  base::DateTime pur2XBoostTimeLeft;
  base::DateTime pur5XBoostTimeLeft;
  int haveRewardBoxNum = 0;
  int haveBigBoxNum = 0;
  int havePetBoxnNum = 0;
  std::string haveRewardBoxNumS;
  std::string haveBigBoxNumS;
  std::optional<std::string> havePetBoxnNumS;
  // These three are only stored: the chapter has the live ones.
  int selectActiveDishId = -1;
  base::DateTime selectActiveDishTime;
  base::DateTime selectActiveDishCdTime;
  base::DateTime dailyDealTime;
  DailyDealState buyDailyDealState = DailyDealState::Locked;
  int adsFreeBoxTimes = 0;  // only stored: `FreeBoxAttr` has the live one
  int isNoads = 0;
  bool isSignInToDay = false;
  base::DateTime dtSignInTime;
  int signInDay = 0;
  int sex = 1;
  base::DateTime dtSpeedUpTime;
  int todaySpeedUpWatchCount = kDailySpeedUpAds;  // those left
  base::DateTime dtAdsRewardCdTime;
  int workerLv = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerAttr, (),
                      (loginTime, loginNetTime, playerName, playerGems, playerGemsS, playerMerchantGems,
                       playerMerchantGemsS, playerPetFoods, playerPetFoodsS, isFirstEnterGame,
                       firstEnterGameTime, isNewDay, playGameDay, totalTodayWatchAdCount,
                       totalWeekWatchAdCount, totalWatchAdCount, noadsPackTimeLeft, adsBoostTimeLeft,
                       pur2XBoostTimeLeft, pur5XBoostTimeLeft, haveRewardBoxNum, haveBigBoxNum,
                       havePetBoxnNum, haveRewardBoxNumS, haveBigBoxNumS, havePetBoxnNumS, selectActiveDishId,
                       selectActiveDishTime, selectActiveDishCdTime, dailyDealTime, buyDailyDealState,
                       adsFreeBoxTimes, isNoads, isSignInToDay, dtSignInTime, signInDay, sex, dtSpeedUpTime,
                       todaySpeedUpWatchCount, dtAdsRewardCdTime, workerLv))

struct FreeBoxAttr {
  int adsFreeBoxTimes = kFreeBoxUntouched;  // opened today
  int adsFreeBoxLv = 0;
  int adsFreeBoxExp = 0;
  base::DateTime dtFreeBoxCdTime;
  bool isShowFb = false;  // the offer may pop up by itself
};
BOOST_DESCRIBE_STRUCT(FreeBoxAttr, (),
                      (adsFreeBoxTimes, adsFreeBoxLv, adsFreeBoxExp, dtFreeBoxCdTime, isShowFb))

struct AdsRewardAttr {
  int index = 0;
  int state = 0;  // 1 once claimed
};
BOOST_DESCRIBE_STRUCT(AdsRewardAttr, (), (index, state))

}  // namespace ladle::core
