// What belongs to the player rather than to a restaurant: currencies, boxes, boosts and daily counters.
//
// Setters change memory only, unless they say otherwise. The daily counters are reset when the record is
// made on a new day, and at the midnights of a game left running.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/records/player_attr.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

class BeanPlayer {
 public:
  using DateTime = base::DateTime;

  static constexpr int kDailyLikeOrders = 3;

  // Offers that have opened by themselves today.
  static inline const engine::IntPref TodayPackageAutoOpenCount{"TodayPackageAutoOpenCount"};
  static inline const engine::IntPref TodayEventPackageAutoOpenCount{"TodayEventPackageAutoOpenCount"};
  // 0 until the player has chosen an avatar.
  static inline const engine::IntPref InitChooseSex{"InitChooseSex"};
  // Skips of the dish boost's cool-down that are left today.
  static inline const engine::IntPref CurrDayLikeOrderCount{"CurrDayLikeOrderCount", kDailyLikeOrders};

  // Signs for windows, which clear them: this run began on a new day; the free box has gained a level.
  bool isAutoShowFurTicketPack = false;
  bool isFreeBoxLvUp = false;

  BeanPlayer();
  void Save() const;

  // Who the player is.
  const std::string& PlayerName() const { return *attr_.playerName; }
  void SetPlayerName(std::string name) { attr_.playerName = std::move(name); }
  int PlayerSex() const { return attr_.sex; }
  void SetPlayerSex(int sex) { attr_.sex = sex; }
  int SpecialWorkerLv() const { return attr_.workerLv; }
  void SetSpecialWorkerLv(int lv) { attr_.workerLv = lv; }
  bool IsNoAds() const { return attr_.isNoads == 1; }
  void SetIsNoAds(bool isNoAds) { attr_.isNoads = isNoAds ? 1 : 0; }

  // Currencies and boxes. Rules spend and grant through `DataMgr`, which tells others of the change.
  std::int64_t PlayerGems() const { return attr_.playerGems; }
  void SetPlayerGems(std::int64_t gems);
  std::int64_t PlayerMerchantGems() const { return attr_.playerMerchantGems; }
  void SetPlayerMerchantGems(std::int64_t gems);
  std::int64_t PlayerPetFoods() const { return attr_.playerPetFoods; }
  void SetPlayerPetFoods(std::int64_t food);
  int PlayerFurnitureTicket() const;
  void SetPlayerFurnitureTicket(int tickets);  // stored at once
  int HaveRewardBoxNum() const { return attr_.haveRewardBoxNum; }
  void SetHaveRewardBoxNum(int count);
  int HaveBigBoxNum() const { return attr_.haveBigBoxNum; }
  void SetHaveBigBoxNum(int count);
  int HavePetBoxnNum() const { return attr_.havePetBoxnNum; }
  void SetHavePetBoxnNum(int count);

  // Boosts, each by the time at which it ends.
  bool IsActivateAdsBoost() const;
  DateTime AdsBoostTimeLeft() const { return attr_.adsBoostTimeLeft; }
  void SetAdsBoostTimeLeft(DateTime end);  // at most an hour from now
  bool IsActivatePur2XBoost() const;
  DateTime Pur2XBoostTimeLeft() const { return attr_.pur2XBoostTimeLeft; }
  void SetPur2XBoostTimeLeft(DateTime end) { attr_.pur2XBoostTimeLeft = end; }
  bool IsActivatePur5XBoost() const;
  DateTime Pur5XBoostTimeLeft() const { return attr_.pur5XBoostTimeLeft; }
  void SetPur5XBoostTimeLeft(DateTime end) { attr_.pur5XBoostTimeLeft = end; }
  // These lengthen a boost and save. Without `minutes`, by as long as the store's product lasts.
  void SetPur2XBoostTime();
  void SetPur2XBoostTime(double minutes);
  void SetPur5XBoostTime();
  void SetPur5XBoostTime(double minutes);
  bool ActivateSpeedUp() const;
  DateTime DtSpeedUpTime() const { return attr_.dtSpeedUpTime; }
  void SetDtSpeedUpTime(DateTime end) { attr_.dtSpeedUpTime = end; }
  int TodaySpeedUpWatchCount() const { return attr_.todaySpeedUpWatchCount; }
  void SetTodaySpeedUpWatchCount(int left) { attr_.todaySpeedUpWatchCount = left; }

  // Ads and their reward tracks.
  int TotalWatchAdCount() const { return attr_.totalWatchAdCount; }
  void SetTotalWatchAdCount(int count) { attr_.totalWatchAdCount = count; }
  int TotalTodayWatchAdCount() const { return attr_.totalTodayWatchAdCount; }
  void SetTotalTodayWatchAdCount(int count) { attr_.totalTodayWatchAdCount = count; }
  int TotalWeekWatchAdCount() const { return attr_.totalWeekWatchAdCount; }
  void SetTotalWeekWatchAdCount(int count) { attr_.totalWeekWatchAdCount = count; }
  DateTime DtAdsRewardCdTime() const { return attr_.dtAdsRewardCdTime; }
  void SetDtAdsRewardCdTime(DateTime end) { attr_.dtAdsRewardCdTime = end; }
  AdsRewardAttr* GetAdsDailyRewardBean(int index);
  AdsRewardAttr& GetAdsWeeklyRewardBean() { return weeklyReward_; }
  bool IsAdsDailyRewardFinish() const;

  // The box that ads pay for.
  bool IsAutoShowFreeBox() const { return freeBox_.isShowFb; }
  void SetIsAutoShowFreeBox(bool show) { freeBox_.isShowFb = show; }
  int AdsFreeBoxTimes() const { return freeBox_.adsFreeBoxTimes; }
  void SetAdsFreeBoxTimes(int times) { freeBox_.adsFreeBoxTimes = times; }
  int AdsFreeBoxLv() const { return freeBox_.adsFreeBoxLv; }
  void SetAdsFreeBoxLv(int lv) { freeBox_.adsFreeBoxLv = lv; }
  int AdsFreeBoxExp() const { return freeBox_.adsFreeBoxExp; }
  void SetAdsFreeBoxExp(int exp) { freeBox_.adsFreeBoxExp = exp; }
  DateTime DtFreeBoxCdTime() const { return freeBox_.dtFreeBoxCdTime; }
  void SetDtFreeBoxCdTime(DateTime end) { freeBox_.dtFreeBoxCdTime = end; }
  // Counts one box opened; with `isAds`, against today's allowance too.
  void AddFreeBoxExp(bool isAds);

  // The sign-in and the daily deal.
  bool IsSignInToDay() const { return attr_.isSignInToDay; }
  void SetIsSignInToDay(bool claimed) { attr_.isSignInToDay = claimed; }
  DateTime DtSignInTime() const { return attr_.dtSignInTime; }
  void SetDtSignInTime(DateTime time) { attr_.dtSignInTime = time; }
  int SignInDay() const { return attr_.signInDay; }
  void SetSignInDay(int days) { attr_.signInDay = days; }
  DailyDealState BuyDailyDealState() const { return attr_.buyDailyDealState; }
  void SetBuyDailyDealState(DailyDealState state) { attr_.buyDailyDealState = state; }
  DateTime DailyDealTime() const { return attr_.dailyDealTime; }
  // From the fourth restaurant on, lets the deal run until midnight.
  void InitDailyDealPackState(bool isUnlock);

  // Days. The two midnights are those that followed when the record was made.
  bool IsNewDay() const { return attr_.isNewDay; }
  void SetIsNewDay(bool isNewDay) { attr_.isNewDay = isNewDay; }
  DateTime dtNextDay() const { return nextDay_; }
  DateTime dtNextWeek() const { return nextWeek_; }
  // Once for each day of the server's: refills the adventure keys, raises `NewDay` and saves.
  void CheckNetTimeIsNewDay();
  // Runs every second. Raises `SignNewDay` for as long as today's sign-in waits.
  void CheckSignInNewDay();
  // A game left running past midnight starts the new day's counts, the free box among them, as a start on a
  // new day would, and stores them. True if it did. `DataMgr::CheckNewDay` runs it, with the others.
  bool CheckNewDay();

 private:
  void DecipherCurrencies();
  void KeepFreeBoxInItsTable();
  void ResetDailyRewards();
  void LoadAdsRewards();
  void SaveDailyRewards() const;
  void BeginDay(DateTime now);
  // The midnights that end this day and this week.
  void NoteMidnights(DateTime now);
  void Lengthen(DateTime& end, double minutes);

  FreeBoxAttr freeBox_;
  PlayerAttr attr_;
  std::vector<AdsRewardAttr> dailyRewards_;
  AdsRewardAttr weeklyReward_;
  DateTime nextDay_;
  DateTime nextWeek_;
};

}  // namespace ladle::core
