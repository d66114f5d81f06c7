/*
 * Reads a pet's equipment skills from the table and sorts them into settings for the floor.
 * Effects on the whole floor go into a PetBonus, which += can sum over several pets, while tip
 * collecting and serving stay with the one pet.
 */
#include "floor/rules/pet_skills.h"

#include "core/data/data_mgr.h"
#include "core/records/bean_equip.h"
#include "core/tables/data_equip.h"
#include "floor/rules/chance.h"

namespace ladle::floor {

PetBonus& PetBonus::operator+=(const PetBonus& other) {
  // One pet with the skill is enough, so the flag is or-ed while the percents add up.
  isInstantlyOrder = isInstantlyOrder || other.isInstantlyOrder;
  greedGuestPercent += other.greedGuestPercent;
  goldenGuestPercent += other.goldenGuestPercent;
  plusPrefectFoodProfit += other.plusPrefectFoodProfit;
  plusMythicFoodProfit += other.plusMythicFoodProfit;
  petProfit += other.petProfit;
  return *this;
}

PetSkills PetSkills::Of(const core::EquipAttr& pet, int employeeCount) {
  using enum core::EquipSkill;
  PetSkills skills;
  PetBonus& bonus = skills.bonus;
  for (const auto [key, value] : core::DataMgr::dataEquip().GetEquipSkills(pet.id)) {
    if (key == PetCollectsTips) skills.intervalGetTipTime = static_cast<float>(value);
    if (key == PetServesFood) {
      skills.isActivateGiveFood = true;
      // A value of zero or less falls back to 1, which leaves the payment unchanged.
      skills.plusGiveFoodProfit = value > 0 ? static_cast<float>(value) / kPercent : 1;
    }
    if (key == PetInstantOrder) bonus.isInstantlyOrder = true;
    if (key == PetGreedyGuest) bonus.greedGuestPercent = value;
    if (key == PetGoldenGuest) bonus.goldenGuestPercent = value;
    if (key == PetPerfectProfit) bonus.plusPrefectFoodProfit = value;
    if (key == PetMythicProfit) bonus.plusMythicFoodProfit = value;
    // Grows with the staff: a value of 2 with 5 employees gives 10 percent. The count is fixed
    // here until Of is called again.
    if (key == PetStaffProfit) bonus.petProfit = value * employeeCount;
  }
  return skills;
}

}  // namespace ladle::floor
