// What boosts, purchases, the vault, the club and equipment do to profits and prices.
#include <algorithm>

#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/data/game_state.h"
#include "core/native/native_bridge.h"

namespace ladle::core {

namespace {

// Compared with the city of normal play, so an event or adventure does not change whether the
// club's bonus applies.
constexpr int kFirstClubProfitCity = 3;
// However the discounts add up, nothing becomes free.
constexpr int kLargestDiscountPercent = 99;

}  // namespace

// The factors multiply rather than add. An ad boost of 2, a club factor of 1.5, the double profit
// product and both purchased boosts give 2 * 1.5 * 2 * 2 * 5 = 60; in adventure mode, where the
// purchased boosts are left out, 6.
float DataMgr::GetProfitMult() {
  float multiplier = GetBoostMult() * GetClubProfitMult();
  if (IsPurchaseBuy(kDoubleProfitProduct)) multiplier *= 2;
  if (gameMode() != GameMode::Adventure) {
    if (beanPlayer().IsActivatePur2XBoost()) multiplier *= 2;
    if (beanPlayer().IsActivatePur5XBoost()) multiplier *= 5;
  }
  return multiplier;
}

float DataMgr::GetBoostMult() { return beanPlayer().IsActivateAdsBoost() ? GetBaseBoostMult() : 1; }

// The size of the ad boost whether or not it is running; GetBoostMult adds that test.
float DataMgr::GetBaseBoostMult() {
  return static_cast<float>(globalData().baseAdBoostMult()) *
         beanVault().GetVaultFactor(VaultGroup::AdBoostMult);
}

float DataMgr::GetClubProfitMult() {
  const bool applies = Club().IsMember() && CurrCity() >= kFirstClubProfitCity && NativeBridge::IsLogin();
  // 1 leaves the product in GetProfitMult unchanged.
  return applies ? dataGuild().GetAllProfit(Club().ClubLv()) : 1;
}

float DataMgr::GetBoostTime() {
  return static_cast<float>(globalData().baseAdBoostTime()) *
         beanVault().GetVaultFactor(VaultGroup::AdBoostTime);
}

float DataMgr::GetOfflineTimeLimit() {
  return static_cast<float>(globalData().offLineTime()) * beanVault().GetVaultFactor(VaultGroup::OfflineTime);
}

int DataMgr::SkillValue(EquipSkill skill) {
  const DataEquip& table = dataEquip();
  int sum = 0;
  for (const EquipItem& item : beanEquip().GetSlottedEquips()) sum += table.GetSkillValue(*item, skill);
  return sum;
}

int DataMgr::GetFirstAddValue(const EquipAttr* item) { return item ? BeanEquip::GetEquipProfit(*item) : 0; }

// The percentages of both sides are added before the cap: 30 and 20 leave 0.5 of the price, while
// 70 and 50 are cut to 99 and leave 0.01.
float DataMgr::DiscountFactor(EquipSkill playerSkill, EquipSkill helperSkill) {
  const int percent =
      SkillValue(playerSkill) + HelperMgr::HelperSkillValue(helperSkill, CharacterType::Player);
  // The cast comes before the division, as whole numbers would turn 50 / 100 into 0.
  return static_cast<float>(100 - std::min(percent, kLargestDiscountPercent)) / 100;
}

}  // namespace ladle::core
