/*
 * Puts items into the inventory and then asks for the card that shows them. The grants by quality,
 * id and egg look up their row first and meet in Credit, which adds the copies, saves once and
 * calls AskForCard. GrantEquipItem instead adds ready-made attributes and sends them along with
 * the request.
 */
#include "core/boxes/equip_grants.h"

#include <optional>

#include "base/log.h"
#include "core/data/data_mgr.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_equip.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {

namespace {

// Only the card window can be told that no count is named; the task window then gets 1.
void AskForCard(EquipCard card, int equipId, std::optional<int> count, std::optional<EquipAttr> item) {
  if (card == EquipCard::TaskWindow) {
    Open(ShowGetEquipRequest{.equipId = equipId, .count = count.value_or(1), .item = item});
  } else {
    Open(GetEquipRequest{.equipId = equipId, .count = count, .item = item});
  }
}

EquipItems Credit(const GameDatas::Equip& row, int count, bool atInitialLevel, EquipCard card,
                  bool namesCount) {
  EquipItems items;
  for (int copy = 0; copy < count; ++copy)
    items.push_back(DataMgr::beanEquip().AddNewEquip(row, atInitialLevel));
  // One save covers all copies and comes before the request, so a card is asked for only when its
  // items are stored.
  DataMgr::beanEquip().Save();
  AskForCard(card, row.Group, namesCount ? std::optional(count) : std::nullopt, std::nullopt);
  return items;
}

EquipItems GrantCopies(int equipId, int count, bool atInitialLevel, EquipCard card, bool namesCount) {
  const GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(equipId);
  // Checked before anything is credited, so a count of 0 or less asks for no card either.
  if (!row || count < 1) {
    base::LogWarning("No item {} to grant {} of", equipId, count);
    return {};
  }
  return Credit(*row, count, atInitialLevel, card, namesCount);
}

}  // namespace

EquipItem GrantRandomEquip(EquipQuality quality, bool atInitialLevel, EquipCard card) {
  const DataEquip::Pool pool = DataMgr::dataEquip().GetAllQualityEquips(quality);
  if (pool.empty()) {
    base::LogWarning("No wearable of quality {} to grant", static_cast<int>(quality));
    return nullptr;
  }
  const GameDatas::Equip& row = *pool[engine::Rng().Range(0, static_cast<int>(pool.size()))];
  // The count of 1 guarantees that there is a first item to return.
  return Credit(row, 1, atInitialLevel, card, /*namesCount=*/false).front();
}

EquipItems GrantEquip(int equipId, int count, bool atInitialLevel, EquipCard card) {
  return GrantCopies(equipId, count, atInitialLevel, card, /*namesCount=*/count > 1);
}

EquipItems GrantEggs(int eggId, int count, EquipCard card) {
  return GrantCopies(eggId, count, /*atInitialLevel=*/false, card, /*namesCount=*/true);
}

EquipItem GrantEquipItem(const EquipAttr& item, EquipCard card) {
  if (!DataMgr::dataEquip().GetEquip(item.id)) {
    base::LogWarning("No item {} to grant", item.id);
    return nullptr;
  }
  EquipItem granted = DataMgr::beanEquip().AddNewEquip(item);
  AskForCard(card, item.id, std::nullopt, item);
  return granted;
}

}  // namespace ladle::core
