/*
 * Raises one item by using up others of its type. FeedEquip checks everything before it changes
 * anything, then applies the same PreviewFeeding result that a caller can ask for beforehand. The
 * worth of the food includes the experience once fed into it, so that passes on to the target.
 */
#include "core/equip/feeding.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/tables/data_equip.h"

namespace ladle::core {

namespace {

bool CanBeLevelled(const EquipItem& target) {
  return DataMgr::beanEquip().Holds(target) && target->lv >= 0 && !IsPetKind(target->type) &&
         target->lv < DataMgr::dataEquip().equipMaxLv();
}

}  // namespace

int EquipWorth(const EquipAttr& item) {
  const bool isEgg = item.type == EquipType::EquipEgg;
  if (item.lv == kBlueprintLv) return BeanEquip::GetEquipBaseExp(item.quality, true, isEgg);
  return BeanEquip::GetEquipBaseExp(item.quality, false, isEgg) + item.totalExp;
}

bool CanFeed(const EquipItem& target, const EquipItem& food) {
  return food != target && DataMgr::beanEquip().Holds(food) && !food->IsWorn() && food->lv != kConsumedLv &&
         food->type == target->type;
}

FeedPreview PreviewFeeding(const EquipAttr& target, const EquipItems& food) {
  int worth = 0;
  for (const EquipItem& item : food) worth += EquipWorth(*item);
  return {BeanEquip::GetCanUpgradeLvAndExp(target, worth), worth};
}

bool FeedEquip(const EquipItem& target, const EquipItems& food) {
  if (food.empty() || !CanBeLevelled(target)) return false;
  EquipItems distinct = food;
  // Sorting a copy brings repeated handles next to each other. Without this check, an item listed
  // twice would give its worth twice.
  std::ranges::sort(distinct);
  if (std::ranges::adjacent_find(distinct) != distinct.end()) return false;
  if (!std::ranges::all_of(food, [&](const EquipItem& item) { return CanFeed(target, item); })) return false;

  // Worked out before the target changes, as the result depends on its present level and
  // experience.
  const FeedPreview preview = PreviewFeeding(*target, food);
  target->lv += preview.upgrade.levels;
  // After a level gain the preview's exp replaces the old value; without one it is added. From exp
  // 30, a preview of 20 gives 20 with a gain and 50 without.
  target->exp = preview.upgrade.levels >= 1 ? preview.upgrade.exp : target->exp + preview.upgrade.exp;
  target->totalExp += preview.worth;
  // Marked before the task signal goes out, so CanFeed already refuses these items to any listener
  // that still holds them.
  for (const EquipItem& item : food) item->lv = kConsumedLv;
  DataMgr::UpdateTaskProgress(TaskType::ConsumeEquip, static_cast<int>(food.size()), TaskList::Both, false,
                              true);
  DataMgr::beanEquip().RemoveEquips(food);
  return true;
}

}  // namespace ladle::core
