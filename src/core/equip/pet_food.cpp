/*
 * Turns pet food into experience for eggs and pets, one unit per call, and handles what a full bar
 * allows: hatching or a new level. Feeding stops at a full bar, and a pet then needs LevelUpPet
 * before it can eat again. Each action checks that the item is held and of the right type before
 * changing anything.
 */
#include "core/equip/pet_food.h"

#include "core/data/data_mgr.h"
#include "core/equip/wearing.h"
#include "core/records/bean_player.h"
#include "core/tables/data_equip.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

namespace {

bool Holds(const EquipItem& item, EquipType type) {
  return DataMgr::beanEquip().Holds(item) && item->type == type;
}

// Callers must have checked that there is food, and must raise the experience first, since the
// save here stores that too.
void EatOneFood() {
  DataMgr::SetPlayerPetFoods(DataMgr::PlayerPetFoods() - 1);
  DataMgr::beanEquip().Save();
  DataMgr::beanPlayer().Save();
}

}  // namespace

bool IsEggFull(const EquipAttr& egg) { return BeanEquip::GetEggExpAmountAndTxt(egg).fill >= 1; }

bool IsPetAtMaxLv(const EquipAttr& pet) { return pet.lv >= DataMgr::dataEquip().equipMaxLv(); }

// A pet at the highest level never counts as full, so LevelUpPet cannot take it further, and no
// experience is looked up for a level beyond the last.
bool IsPetLevelFull(const EquipAttr& pet) {
  return !IsPetAtMaxLv(pet) && pet.exp >= DataMgr::dataEquip().GetPetUpgradeExp(pet.lv, pet.quality);
}

bool FeedEgg(const EquipItem& egg) {
  if (!Holds(egg, EquipType::EquipEgg) || DataMgr::PlayerPetFoods() <= 0 || IsEggFull(*egg)) return false;
  ++egg->exp;
  EatOneFood();
  return true;
}

bool FeedPet(const EquipItem& pet) {
  if (!Holds(pet, EquipType::EquipPet) || DataMgr::PlayerPetFoods() <= 0 || IsPetAtMaxLv(*pet) ||
      IsPetLevelFull(*pet))
    return false;
  ++pet->exp;
  // Unlike exp, which LevelUpPet clears, this keeps counting across levels.
  ++pet->totalExp;
  EatOneFood();
  return true;
}

bool LevelUpPet(const EquipItem& pet) {
  if (!Holds(pet, EquipType::EquipPet) || !IsPetLevelFull(*pet)) return false;
  // Nothing is lost by starting from 0: FeedPet adds one at a time and refuses a full level, so it
  // leaves no surplus.
  pet->exp = 0;
  ++pet->lv;
  DataMgr::beanEquip().Save();
  return true;
}

EquipItem HatchEgg(const EquipItem& egg) {
  BeanEquip& equip = DataMgr::beanEquip();
  if (!Holds(egg, EquipType::EquipEgg) || !IsEggFull(*egg)) return nullptr;
  const DataEquip::Pool pets = DataMgr::dataEquip().GetAllPetForQuality(egg->quality);
  // Tested before the egg is touched, so a quality without pets leaves the egg whole and in its
  // slot.
  if (pets.empty()) return nullptr;

  const GameDatas::Equip& row =
      *pets[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(pets.size())))];
  // Taken off before the egg is marked and dropped, so no slot keeps an egg that is gone.
  const detail::TakenOff changed = detail::TakeOff(*egg);
  egg->lv = kConsumedLv;
  equip.DropEquips({egg});
  EquipItem pet = equip.AddNewEquip(EquipAttr{.id = row.Group, .quality = row.Quality, .type = row.Type});
  // Waits until the pet has been added, so listeners find it in the inventory and the egg gone.
  changed.Announce();
  return pet;
}

}  // namespace ladle::core
