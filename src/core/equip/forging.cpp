/*
 * Matches the needs in a blueprint's row against the player's items, and forges by spending the
 * matches. GetForgeNeeds does the matching, and both CanForge and ForgeEquip rest on it, so what
 * is checked is what gets spent.
 */
#include "core/equip/forging.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/equip/wearing.h"
#include "core/tables/data_equip.h"

namespace ladle::core {

std::vector<ForgeNeed> GetForgeNeeds(int equipId) {
  const GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(equipId);
  if (!row) return {};
  // A copy, from which each matched item is erased so that it cannot answer twice. For "12;12" and
  // a single item 12, the first need is met and the second has no owner.
  EquipItems unclaimed = DataMgr::beanEquip().GetAllEquipBeans();
  std::vector<ForgeNeed> needs;
  for (const std::string& piece : base::Split(row->MergeNeed, ';')) {
    // A trailing ';' can leave an empty piece, on which std::stoi would throw.
    if (piece.empty()) continue;
    ForgeNeed& need = needs.emplace_back(ForgeNeed{.id = std::stoi(piece)});
    const auto found = std::ranges::find_if(
        unclaimed, [&](const EquipItem& item) { return item->id == need.id && item->lv >= 0; });
    if (found == unclaimed.end()) continue;
    need.owned = *found;
    unclaimed.erase(found);
  }
  return needs;
}

bool CanForge(int equipId) {
  const std::vector<ForgeNeed> needs = GetForgeNeeds(equipId);
  // all_of is true for an empty list, so without the first test an item with no needs would count
  // as forgeable.
  return !needs.empty() &&
         std::ranges::all_of(needs, [](const ForgeNeed& need) { return need.owned != nullptr; });
}

bool ForgeEquip(const EquipItem& blueprint) {
  BeanEquip& equip = DataMgr::beanEquip();
  if (!equip.Holds(blueprint) || blueprint->lv != kBlueprintLv || !CanForge(blueprint->id)) return false;

  detail::TakenOff changed;
  EquipItems spent;
  for (const ForgeNeed& need : GetForgeNeeds(blueprint->id)) {
    // Taken off while the item is still a normal one; only then is it marked as consumed.
    changed.Add(detail::TakeOff(*need.owned));
    need.owned->lv = kConsumedLv;
    spent.push_back(need.owned);
  }
  equip.DropEquips(spent);
  // Levels are stored from 0, so this is level 1 to the player.
  blueprint->lv = 0;
  equip.Save();
  // Announced after the save, when the spent items are gone and the blueprint has become its item.
  changed.Announce();
  return true;
}

}  // namespace ladle::core
