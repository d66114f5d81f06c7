/*
 * Adds up skill values for a type of character and hands them out as factors or as chances in
 * percent. SkillOf decides whose equipment counts for whom, and most of the public functions only
 * choose the pair of skills to give it. Profit has its own rule in GetEquipAllProfitMult. Values
 * are read at each call, so a change of equipment needs no notice here.
 */
#include "floor/rules/staff_skills.h"

#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/staff/helper_mgr.h"
#include "core/tables/data_game_global_data.h"
#include "core/tables/data_worker.h"
#include "floor/names.h"
#include "floor/rules/chance.h"

namespace ladle::floor {
namespace {

using core::EquipSkill;

constexpr float kAdsSpeedUp = 1.5f;

// The player's and the helper's together.
float SharedSkill(EquipSkill skill, CharacterType type) {
  return static_cast<float>(DataMgr::SkillValue(skill) + core::HelperMgr::HelperSkillValue(skill, type));
}

// Scaled up to percent, so that it can be added to the equipment values.
float SpecialWorkerSkill(EquipSkill skill) { return DataMgr::dataWorker().GetSkillVal(skill) * kPercent; }

// In percent. `own` counts only for its wearer, and `all` for everyone but the special workers.
float SkillOf(CharacterType type, EquipSkill own, EquipSkill all) {
  switch (type) {
    case CharacterType::Worker:
      return SharedSkill(all, type);
    case CharacterType::Player:
      // With 10 on the player's own skill, 5 on the player's shared one and 3 on the helper's
      // shared one, the player gets 18 and a plain worker 8.
      return static_cast<float>(DataMgr::SkillValue(own)) + SharedSkill(all, type);
    case CharacterType::Helper:
      return static_cast<float>(core::HelperMgr::HelperSkillValue(own, type)) + SharedSkill(all, type);
    case CharacterType::SpecialWorker:
      return SpecialWorkerSkill(own);
    default:
      // Other types, such as pets, get no percent, which as a factor means no change.
      return 0;
  }
}

}  // namespace

float GetEquipSpeedPercent(CharacterType type) {
  return FactorOf(SkillOf(type, EquipSkill::WalkSpeed, EquipSkill::AllWalkSpeed));
}

float GetEquipCookingFasterPercent(CharacterType type) {
  return FactorOf(SkillOf(type, EquipSkill::CookSpeed, EquipSkill::AllCookSpeed));
}

float GetAdsSpeedUpPercent() { return DataMgr::beanPlayer().ActivateSpeedUp() ? kAdsSpeedUp : 1; }

float GetEquipAllProfitMult(CharacterType type, int petProfit) {
  // Profit is where shared equipment does reach the special workers, and their own value comes on
  // top. With 20 shared, 10 from pets and 15 of their own, they work with 45 percent and everyone
  // else with 30.
  const float own = type == CharacterType::SpecialWorker ? SpecialWorkerSkill(EquipSkill::Profit) : 0;
  return FactorOf(SharedSkill(EquipSkill::Profit, CharacterType::Player) + static_cast<float>(petProfit) +
                  own);
}

float GetEquipInstantCookingPercent(CharacterType type) {
  return SkillOf(type, EquipSkill::InstantCook, EquipSkill::AllInstantCook);
}

float GetEquipPerfectFoodPercent(CharacterType type) {
  return SkillOf(type, EquipSkill::PerfectDish, EquipSkill::AllPerfectDish);
}

float GetEquipMythicFoodPercent(CharacterType type) {
  // Answered before SkillOf, which would look the skill up in the special workers' table.
  if (type == CharacterType::SpecialWorker) return 0;
  return SkillOf(type, EquipSkill::MythicDish, EquipSkill::AllMythicDish);
}

float GetEquipDoubleFoodPercent(CharacterType type) {
  if (type == CharacterType::SpecialWorker) return 0;
  return SkillOf(type, EquipSkill::DoubleDish, EquipSkill::AllDoubleDish);
}

float GetEquipGuestAgainOrderPercent() { return SharedSkill(EquipSkill::SecondOrder, CharacterType::Player); }

float GetOrderTime() {
  // The vault factor divides the time, so a factor of 2 turns 3 seconds into 1.5.
  return static_cast<float>(DataMgr::globalData().orderTime()) /
         DataMgr::beanVault().GetVaultFactor(core::VaultGroup::OrderTime);
}

}  // namespace ladle::floor
