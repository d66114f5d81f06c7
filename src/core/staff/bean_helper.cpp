/*
 * Fills a helper with a random sex and up to three random items. The number of refreshes picks a
 * row of odds, the row decides whether a slot gets an item and of what quality, and the tables
 * then supply an item of that quality and the slot's type. Each slot rolls on its own, so a helper
 * can end up with none.
 */
#include "core/staff/bean_helper.h"

#include <iterator>

#include "base/random.h"
#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/staff/helper_mgr.h"
#include "core/tables/data_equip.h"
#include "core/utils/random_utils.h"
#include "engine/runtime/runtime.h"

namespace ladle::core {
namespace {

// Levels count from 0, so a rolled item has a level from 0 to 9.
constexpr int kHelperItemLevels = 10;

// Nothing stands for no item.
std::optional<EquipQuality> GetRandomQuality(const BeanHelper::OddsRow& odds) {
  // Walks the row, taking each column's share off the roll. With {4, 40, 47, 5, 3, 1} a roll of 50
  // drops to 46, then to 6, which is below 47, so it stops at column 2 and gives quality value 1.
  // The last column is taken without a test.
  int roll = engine::Rng().Range(0, 100);
  int column = 0;
  while (column + 1 < std::ssize(odds) && roll >= odds[column]) roll -= odds[column++];
  if (column == 0) return std::nullopt;
  return static_cast<EquipQuality>(column - 1);
}

EquipAttr GetNewEquip(const GameDatas::Equip& row) {
  EquipAttr item;
  item.id = row.Group;
  item.lv = engine::Rng().Range(0, kHelperItemLevels);
  item.quality = row.Quality;
  item.type = row.Type;
  return item;
}

std::optional<EquipAttr> GetRandomEquip(EquipType type, const BeanHelper::OddsRow& odds) {
  const auto quality = GetRandomQuality(odds);
  if (!quality) return std::nullopt;
  DataEquip::Pool pool = DataMgr::dataEquip().GetAllHelpEquips(*quality);
  // The pool covers every type of the quality. If none of its items fits the slot, the slot stays
  // empty although the roll granted an item.
  std::erase_if(pool, [type](const GameDatas::Equip* row) { return row->Type != type; });
  if (pool.empty()) return std::nullopt;
  return GetNewEquip(*Utils::GetRandomElement(pool));
}

// Four refreshes give row 2 with the high odds and row 1 without; from five on, the high odds give
// row 3, the best.
int OddsRowFor(int refreshes, bool useHeightOdds) {
  if (refreshes <= 0) return 0;
  if (!useHeightOdds || refreshes < 3) return 1;
  return refreshes < 5 ? 2 : 3;
}

void RollHelper(BeanHelper& helper, std::string_view name, const BeanHelper::OddsRow& odds) {
  helper.name = base::Trim(name);
  helper.sex = engine::Rng().Range(0, 2);
  helper.hat = GetRandomEquip(EquipType::EquipHat, odds);
  helper.clothing = GetRandomEquip(EquipType::EquipClothing, odds);
  helper.hand = GetRandomEquip(EquipType::EquipHand, odds);
}

}  // namespace

void BeanHelper::InitEquip(std::string_view hName, bool useHeightOdds) {
  RollHelper(*this, hName, Odds[OddsRowFor(HelperMgr::RefreshHelperCountTotal.Get(), useHeightOdds)]);
}

void BeanHelper::InitEquipHeight(std::string_view hName) { RollHelper(*this, hName, Odds.back()); }

// The pointers lead into this helper's own slots, so they hold only while the helper lives and its
// items are not replaced.
std::vector<const EquipAttr*> BeanHelper::equipAttrs() const {
  std::vector<const EquipAttr*> items;
  for (const auto* slot : {&hat, &clothing, &hand, &ring, &necklace}) {
    if (*slot) items.push_back(&**slot);
  }
  return items;
}

}  // namespace ladle::core
