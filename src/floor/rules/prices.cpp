/*
 * Rolls how a dish turns out and takes its price through two steps: DishPrice applies the cook's
 * side, then Payment the general multiplier and the server's factor. Tips and the investor's gift
 * don't depend on a dish; both come from IncomeShare. What RollTip returns is the raw tip, and
 * PiledTip turns it into what a pile gains.
 */
#include "floor/rules/prices.h"

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_vault.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/tables/data_advert.h"
#include "floor/names.h"
#include "floor/rules/chance.h"
#include "floor/rules/staff_skills.h"

namespace ladle::floor {
namespace {

using core::VaultGroup;

// An amount with a y above 0 is in a larger unit, where the fraction of x is still worth whole
// coins, so it is kept.
Long3 RoundedIfSmall(const Long3& amount) { return amount.y == 0 ? Long3(amount.x.Round(), 0) : amount; }

float SpecialFactor(FoodType type, const PetBonus& pets) {
  // The pets' percent scales the base multiplier and isn't added to it, so without a pet bonus the
  // base stands as it is.
  const auto factor = [](int base, int petPercent) {
    return FactorOf(static_cast<float>(petPercent)) * static_cast<float>(base);
  };
  if (type == FoodType::Perfect) return factor(core::Settings().perfectFoodMult, pets.plusPrefectFoodProfit);
  if (type == FoodType::Mythic) return factor(core::Settings().mythicFoodMult, pets.plusMythicFoodProfit);
  return 1;
}

// Tips and gifts are measured in the restaurant's income.
Long3 IncomeShare(VaultGroup skill, CharacterType earner, const PetBonus& pets) {
  return DataMgr::beanChapter().GetAllFoodIncome() * DataMgr::beanVault().GetVaultFactor(skill) *
         DataMgr::GetProfitMult() * GetEquipAllProfitMult(earner, pets.petProfit);
}

}  // namespace

DishResult RollDish(CharacterType cook) {
  DishResult result;
  const float roll = RollPercent();
  // With 5 percent mythic and 20 percent perfect, a roll of 3 is mythic, 12 is perfect and 30 is
  // normal, so perfect really comes up 15 times in 100.
  if (GetEquipMythicFoodPercent(cook) > roll) {
    result.foodType = FoodType::Mythic;
  } else if (GetEquipPerfectFoodPercent(cook) > roll) {
    result.foodType = FoodType::Perfect;
  }
  // This is a roll of its own, so a dish of any quality can also be double.
  result.isDouble = Chance(GetEquipDoubleFoodPercent(cook));
  return result;
}

Long3 DishPrice(const Long3& foodPrice, CharacterType cook, DishResult result, const PetBonus& pets) {
  const float special = SpecialFactor(result.foodType, pets) * (result.isDouble ? 2.0f : 1.0f);
  return RoundedIfSmall(foodPrice * (GetEquipAllProfitMult(cook, pets.petProfit) * special));
}

Long3 Payment(const Long3& dishPrice, float serverFactor, bool isGoldGuest) {
  const Long3 payment = RoundedIfSmall(dishPrice * DataMgr::GetProfitMult() * serverFactor);
  // The gold factor comes after the rounding and its result isn't rounded again: 10.4 becomes 10
  // and, at a factor of 3, pays 30.
  return isGoldGuest ? payment * core::Settings().goldGuestProfitMult : payment;
}

std::optional<Long3> RollTip(CharacterType server, bool sureToTip, const PetBonus& pets) {
  // A sure guest counts as a roll of 0, which passes any chance above 0. With a chance of 0 the
  // test below still holds and there is no tip.
  const float roll = sureToTip ? 0 : RollPercent();
  if (roll >= DataMgr::beanVault().GetVaultVal(VaultGroup::TipChance)) return std::nullopt;
  return IncomeShare(VaultGroup::TipAmount, server, pets);
}

Long3 PiledTip(const Long3& tip) {
  const int percent = DataMgr::SkillValue(core::EquipSkill::TipSize) +
                      core::HelperMgr::HelperSkillValue(core::EquipSkill::TipSize, CharacterType::Player);
  const Long3 folded = tip.Folded();
  // The fraction is cut before the skills are applied, so a tip of less than 1 adds nothing
  // however high the percent is.
  return Long3::Raw(folded.x.Truncate(), folded.y) * FactorOf(static_cast<float>(percent));
}

Long3 GetInvestorProfit(const PetBonus& pets) {
  const core::GameDatas::Advert* advert = DataMgr::dataAdvert().GetAdvertData(0);
  return IncomeShare(VaultGroup::InvestorGold, CharacterType::Player, pets) *
         (advert ? advert->RewardRatio : 1);
}

}  // namespace ladle::floor
