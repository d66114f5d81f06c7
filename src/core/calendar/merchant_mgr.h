// The merchant of Monday and Tuesday: a stock that is drawn once a week, and free merchant gems for ads.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "base/date_time.h"
#include "base/signal.h"
#include "core/tables/rows/event_rows.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

enum class MerchantGoods {
  Gems = 0,
  SmallBoxes = 1,
  BigBoxes = 2,
  // Three codes for one piece of equipment. The row's bounds give its quality.
  Equip1 = 3,
  Equip2 = 4,
  Equip3 = 5,
  FurnitureTickets = 6,
  PetFood = 7,
};

struct BeanMerchant {
  int id = 0;  // the row's `Group`
  MerchantGoods type{};
  int num = 0;  // the amount, or the id of the equipment
  int price = 0;
  int isBuy = 0;

  bool IsEquip() const { return type >= MerchantGoods::Equip1 && type <= MerchantGoods::Equip3; }
  bool operator==(const BeanMerchant&) const = default;
};
BOOST_DESCRIBE_STRUCT(BeanMerchant, (), (id, type, num, price, isBuy))

// The pop-up that offers free merchant gems to a player who leaves the merchant empty-handed.
enum class FreeGemsPopUp { NotVisited = 0, Due = 1, DoneForToday = 2 };

class MerchantMgr {
 public:
  static constexpr int RewardMerchantGems = 5;
  static constexpr int GetAdsRewardTimesMax = 3;
  static constexpr int adsIntervalTime = 5;  // minutes

  // The ads that are left today.
  static inline const engine::IntPref todayAdsRewardTimes{"todayAdsRewardTimes", GetAdsRewardTimesMax};
  static inline const engine::DateTimePref dtAdsMerchantGemCdTime{"dtAdsMerchantGemCdTime"};

  static void Load();
  // Reads the stored stock, and draws whatever it lacks.
  static void ResetBeans();
  // Throws the stock away and draws the next.
  static void Restock();
  static void SaveMerchantBean();
  // Raised when the records have been replaced.
  static base::Signal<>& onStockChanged();

  static std::vector<BeanMerchant>& GetMerchantBeans();
  static const GameDatas::EventMerchant* GetMerchantData(int group);
  // Pays for the goods with merchant gems and hands them over; a box is opened at once. False, and nothing
  // changes, when they were bought before, the balance falls short or the equipment is no longer in the
  // table. The caller shows the goods flying to their counter, with their sound, and raises `GemChange`.
  static bool Buy(BeanMerchant& goods);
  static bool CanShowRedDot() { return false; }

  // May be called before `Load`.
  static void InitNewDayData();
  static FreeGemsPopUp todayAutoOpenGetGreenGemState();
  static void SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp state);
  // "(2/3)"
  static std::string GetTodayAdsTime();
  // An ad is left today and the last one's five minutes are over.
  static bool IsAdRewardDue();
  // Pays for a watched ad, and stores the gems. The caller shows the gem flying to its counter, with its
  // sound. The pop-up pays whatever the day's count; the window's button checks it again.
  static void GetReward();
  static bool ClaimAdReward();
};

}  // namespace ladle::core
