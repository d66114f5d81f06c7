/*
 * Turns one egg or pet plus its fuels into a single item of the next quality. `MergePets` drives
 * it: it runs every check before it changes anything, then takes worn items off, computes the
 * result, drops what was spent and adds the new item. The other functions only read, and the
 * result depends on the base's slot at the moment it is computed.
 */
#include "core/equip/pet_merging.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/equip/wearing.h"
#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

namespace {

bool IsMergeable(const EquipAttr& item) {
  return (item.type == EquipType::EquipEgg || item.type == EquipType::EquipPet) &&
         item.quality < EquipQuality::Ultimate;
}

}  // namespace

int MergeFuelCount(const EquipAttr& base) {
  if (base.type != EquipType::EquipEgg && base.type != EquipType::EquipPet) return 0;
  const EquipStruct& tier = Settings().GetEquipCatStruct(base);
  return base.type == EquipType::EquipPet ? tier.petMergeQualityNum : tier.eggMergeQualityNum;
}

bool CanMergeWith(const EquipItem& base, const EquipItem& fuel) {
  // `Holds` is asked before `fuel` is dereferenced. An Ultimate base is not refused here;
  // `MergePets` does that first.
  return fuel != base && DataMgr::beanEquip().Holds(fuel) && fuel->type == base->type &&
         fuel->quality == base->quality;
}

// Pays for levels one at a time, as each has its own price. If levels 0 and 1 cost 10 and 20, then
// 35 gives {2, 5} when level 2 costs more than 5, and 30 gives {2, 0}.
std::pair<int, int> GetTargetLv(int exp, EquipQuality quality) {
  const DataEquip& table = DataMgr::dataEquip();
  int level = 0;
  while (exp >= 1) {
    if (level >= table.equipMaxLv()) return {level, 0};
    const int need = table.GetPetUpgradeExp(level, quality);
    if (exp < need) break;
    exp -= need;
    ++level;
  }
  return {level, exp};
}

EquipAttr MergeResult(const EquipAttr& base, const EquipItems& fuels) {
  if (base.type == EquipType::EquipEgg) {
    // The quality is the index into the table, so the base must be below Ultimate.
    const GameDatas::Equip& row =
        Required(DataMgr::dataEquip().GetEquip(kNextQualityEggIds[static_cast<int>(base.quality)]));
    return {.id = row.Group, .quality = row.Quality, .type = row.Type};
  }
  int exp = base.totalExp;
  for (const EquipItem& fuel : fuels) exp += fuel->totalExp;
  const EquipQuality next = static_cast<EquipQuality>(static_cast<int>(base.quality) + 1);
  const auto [level, rest] = GetTargetLv(exp, next);
  return {.id = base.id,
          .lv = level,
          .quality = next,
          .type = base.type,
          .exp = rest,
          .totalExp = base.totalExp,
          .isEquip = base.isEquip};
}

EquipItem MergePets(const EquipItem& base, const EquipItems& fuels) {
  BeanEquip& equip = DataMgr::beanEquip();
  if (!equip.Holds(base) || !IsMergeable(*base)) return nullptr;
  if (static_cast<int>(fuels.size()) != MergeFuelCount(*base) || fuels.empty()) return nullptr;
  // Sorting a copy puts equal handles side by side, so an item listed twice cannot count as two
  // fuels.
  EquipItems distinct = fuels;
  std::ranges::sort(distinct);
  if (std::ranges::adjacent_find(distinct) != distinct.end()) return nullptr;
  if (!std::ranges::all_of(fuels, [&](const EquipItem& fuel) { return CanMergeWith(base, fuel); }))
    return nullptr;

  // A new egg starts unworn, so an egg base leaves its slot as well.
  if (base->type == EquipType::EquipEgg) detail::TakeOff(*base);
  // This must precede `MergeResult`: if the fuel is in the first slot and a base pet in the
  // second, the base moves up, and the result then copies the first slot.
  for (const EquipItem& fuel : fuels) detail::TakeOff(*fuel);
  const EquipAttr result = MergeResult(*base, fuels);
  EquipItems spent = fuels;
  spent.push_back(base);
  for (const EquipItem& item : spent) {
    item->lv = kConsumedLv;
    item->isEquip = EquipSlot::None;
  }
  equip.DropEquips(spent);
  EquipItem merged = equip.AddNewEquip(result);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::PetMerge);
  return merged;
}

}  // namespace ladle::core
