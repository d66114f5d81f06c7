/*
 * Keeps the player's items as shared records in order of arrival, and beside them the kinds
 * already announced with a red dot, under a save key of their own. Loading drops the entries that
 * the tables cannot serve before they become items; without a stored list the player gets a
 * starting item. The queries return new lists of the same pointers, so a change made through one
 * reaches the player's own item but is stored only by the next `Save`. The levelling functions are
 * static: they calculate from an item and the tables and change neither.
 */
#include "core/records/bean_equip.h"

#include <algorithm>
#include <utility>

#include "core/data/data_mgr.h"
#include "core/records/beans.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/table_loader.h"
#include "core/texts/language_mgr.h"
#include "core/utils/find_first.h"

namespace ladle::core {

namespace {

constexpr std::string_view kEquipKey = "BeanEquip";
constexpr std::string_view kEquipRedDotKey = "EquipRedDot";

template <class Test>
EquipItems ItemsWhere(const EquipItems& items, Test test) {
  EquipItems matches;
  for (const EquipItem& item : items) {
    if (test(*item)) matches.push_back(item);
  }
  return matches;
}

bool IsOfType(const EquipAttr& item, std::initializer_list<EquipType> types) {
  return std::ranges::find(types, item.type) != types.end();
}

// The tables are indexed by quality and type, so an item of neither can be used.
bool HasKnownKind(const EquipAttr& item) {
  const int quality = static_cast<int>(item.quality);
  const int type = static_cast<int>(item.type);
  return quality >= 0 && quality < kQualityCount && type >= 0 && type < kEquipTypeCount;
}

}  // namespace

// The marks must be there before any item is added, because `Announce` looks in them to decide
// whether a kind is new.
BeanEquip::BeanEquip() : redDots_(LoadOtherAttribute<std::vector<EquipRedDot>>(kEquipRedDotKey)) {
  DropUnknown(
      kEquipRedDotKey, "item", redDots_,
      [](const EquipRedDot& mark) { return DataMgr::dataEquip().GetEquip(mark.id) != nullptr; },
      &EquipRedDot::id);
  if (auto stored = TryLoadEntries<EquipAttr>(kEquipKey)) {
    DropUnknown(
        kEquipKey, "item", *stored,
        [](const EquipAttr& attr) { return DataMgr::dataEquip().GetEquip(attr.id) != nullptr; },
        &EquipAttr::id);
    std::erase_if(*stored, [](const EquipAttr& attr) {
      if (HasKnownKind(attr)) return false;
      ReportUnusable(kEquipKey, fmt::format("item {} of quality {} and type {}", attr.id,
                                            static_cast<int>(attr.quality), static_cast<int>(attr.type)));
      return true;
    });
    for (const EquipAttr& attr : *stored) items_.push_back(std::make_shared<EquipAttr>(attr));
    // A list that was loaded ends the matter even if it is empty, so the starting item is not
    // handed out a second time.
    return;
  }
  const EquipItem first =
      AddNewEquip(Required(DataMgr::dataEquip().GetEquip(kStartingEquipId)), /*isBlueprint=*/true);
  // Adding a row does not save, so the slot and the dot can be set first and go into the store
  // with the single `Save` below. The kind stays announced although its dot is cleared here: a
  // later item of the same kind gets none.
  first->isEquip = EquipSlot::First;
  first->isShowRedDot = 0;
  Save();
}

// Stores the values, not the identities: after the next load the items have new addresses but the
// same order.
void BeanEquip::Save() const {
  std::vector<EquipAttr> attrs;
  attrs.reserve(items_.size());
  for (const EquipItem& item : items_) attrs.push_back(*item);
  SaveAttribute(kEquipKey, attrs);
}

void BeanEquip::SaveEquipRedDot() const { SaveAttribute(kEquipRedDotKey, redDots_); }

// True the first time that it is asked of a group.
bool BeanEquip::Announce(int group) {
  // Asking uses up the answer: the group is recorded and stored at once, apart from the items.
  if (FindFirst(redDots_, &EquipRedDot::id, group)) return false;
  redDots_.push_back({group});
  SaveEquipRedDot();
  return true;
}

EquipItem BeanEquip::AddNewEquip(const EquipAttr& attr) {
  EquipItem item = items_.emplace_back(std::make_shared<EquipAttr>(attr));
  // Has to come before `Save`, or the dot would be missing from the store. For a kind already
  // known the flag stays as `attr` brought it.
  if (Announce(item->id)) item->isShowRedDot = 1;
  Save();
  return item;
}

EquipItem BeanEquip::AddNewEquip(const GameDatas::Equip& row, bool isBlueprint) {
  EquipAttr attr{
      .id = row.Group, .lv = isBlueprint ? row.InitLv : 0, .quality = row.Quality, .type = row.Type};
  // `Announce` stands first so that the kind is recorded even when the row starts at the blueprint
  // level and gets no dot. The test looks at the row's first level, not at the level that the new
  // item was given.
  if (Announce(row.Group) && row.InitLv != kBlueprintLv) attr.isShowRedDot = 1;
  return items_.emplace_back(std::make_shared<EquipAttr>(attr));
}

void BeanEquip::RemoveEquips(EquipItems items) {
  DropEquips(std::move(items));
  Save();
}

void BeanEquip::DropEquips(EquipItems items) {
  // Sorts by address, which the binary search below relies on. Only the list of items to drop is
  // reordered; those that stay keep their order of arrival. A pointer that is not among the
  // player's items removes nothing.
  std::ranges::sort(items);
  std::erase_if(items_, [&](const EquipItem& item) { return std::ranges::binary_search(items, item); });
}

bool BeanEquip::Holds(const EquipItem& item) const {
  return item && std::ranges::find(items_, item) != items_.end();
}

EquipItem BeanEquip::GetEquipBeanBy(int group) const {
  const EquipItem* found = FindFirst(items_, [group](const EquipItem& item) { return item->id == group; });
  return found ? *found : nullptr;
}

EquipItems BeanEquip::GetEquipsBeanBy(int group) const {
  return ItemsWhere(items_, [group](const EquipAttr& item) { return item.id == group; });
}

EquipItems BeanEquip::GetAllEquips() const {
  return ItemsWhere(items_, [](const EquipAttr& item) { return item.IsWorn(); });
}

EquipItems BeanEquip::GetSlottedEquips() const {
  const EquipItem slots[] = {GetEquipHat(),  GetEquipClothing(), GetEquipLeftHand(), GetEquipRightHand(),
                             GetEquipPet1(), GetEquipPet2(),     GetEquipRing(),     GetEquipNecklace()};
  // Compares addresses, so a twin with equal fields is not taken for the worn one, and an empty
  // slot matches nothing. With two hats marked for the first slot, `GetAllEquips` gives both and
  // this gives the one that is shown.
  return ItemsWhere(items_, [&slots](const EquipAttr& item) {
    return std::ranges::any_of(slots, [&item](const EquipItem& slot) { return slot.get() == &item; });
  });
}

EquipItems BeanEquip::GetAllUnEquips() const {
  return ItemsWhere(items_, [](const EquipAttr& item) { return !item.IsWorn(); });
}

EquipItems BeanEquip::Sorted(Types types) const {
  EquipItems items = ItemsWhere(items_, [types](const EquipAttr& item) { return IsOfType(item, types); });
  // The sort is stable, so items that rank alike stay in their order of arrival.
  std::ranges::stable_sort(items, [](const EquipItem& a, const EquipItem& b) { return ShownBefore(*a, *b); });
  return items;
}

EquipItems BeanEquip::GetAllCanMergePetBeans() const {
  return ItemsWhere(GetAllPetBeans(),
                    [](const EquipAttr& pet) { return pet.quality < EquipQuality::Ultimate; });
}

EquipItem BeanEquip::Worn(Types types, EquipSlot slot) const {
  EquipItem first;
  for (const EquipItem& item : items_) {
    // An item replaces the one found so far only if it is shown strictly before it, so of two that
    // rank alike the earlier arrival wins, as in `Sorted`.
    if (item->isEquip == slot && IsOfType(*item, types) && (!first || ShownBefore(*item, *first)))
      first = item;
  }
  return first;
}

EquipItem BeanEquip::GetEquipHat() const {
  const EquipItem hat = Worn({EquipType::EquipHat}, EquipSlot::First);
  // A hat counts as worn in either slot, but one in the first slot takes precedence. Clothing
  // works the same way.
  return hat ? hat : Worn({EquipType::EquipHat}, EquipSlot::Second);
}

EquipItem BeanEquip::GetEquipClothing() const {
  const EquipItem clothing = Worn({EquipType::EquipClothing}, EquipSlot::First);
  return clothing ? clothing : Worn({EquipType::EquipClothing}, EquipSlot::Second);
}

EquipUpgradePreview BeanEquip::GetCanUpgradeLvAndExp(const EquipAttr& item, int exp) {
  const DataEquip& table = DataMgr::dataEquip();
  int levels = 0;
  // Only the first level can draw on the exp already held; it is then merged into `exp`, and
  // `held` becomes 0. Take an item that holds 40 and is fed 250, with needs of 100, 150 and 200:
  // 190 remain after the first level and 40 after the second, which gives 2 levels, 40 exp and a
  // fill of 0.2. Fed only 20, it gives 0 levels, 20 exp and a fill of 0.6.
  for (int held = item.exp; item.lv + levels < table.equipMaxLv(); held = 0, ++levels) {
    const int need = table.GetEquipUpgradeExp(item.lv + levels, item.quality);
    if (held + exp < need) return {levels, exp, static_cast<float>(held + exp) / static_cast<float>(need)};
    exp += held - need;
  }
  // At the last level the exp left over is dropped and the bar is full.
  return {levels, 0, 1};
}

float BeanEquip::GetExpProgress(const EquipAttr& item) {
  const DataEquip& table = DataMgr::dataEquip();
  if (item.lv >= table.equipMaxLv()) return 1;
  return Progress::Of(item.exp, table.GetEquipUpgradeExp(item.lv, item.quality)).fill;
}

Progress BeanEquip::GetEggExpAmountAndTxt(const EquipAttr& egg) {
  // Looks the need up at the blueprint level, whatever level the egg itself has.
  return Progress::Of(egg.exp, DataMgr::dataEquip().GetPetUpgradeExp(kBlueprintLv, egg.quality));
}

Progress BeanEquip::GetPetExpAmountAndTxt(const EquipAttr& pet) {
  const DataEquip& table = DataMgr::dataEquip();
  if (pet.lv >= table.equipMaxLv()) return {1, LanguageMgr::GetText("k_max")};
  return Progress::Of(pet.exp, table.GetPetUpgradeExp(pet.lv, pet.quality));
}

int BeanEquip::GetEquipProfit(const EquipAttr& item) { return DataMgr::dataEquip().GetEquipProfit(item); }

int BeanEquip::GetEquipUpgradeProfit(const EquipAttr& item, int addLv) {
  return DataMgr::dataEquip().GetEquipProfit(item, addLv) - GetEquipProfit(item);
}

int BeanEquip::GetPetProfit(const EquipAttr* pet, int addLv) {
  // Takes a pointer so that an empty pet slot can be passed in and adds nothing.
  return pet ? DataMgr::dataEquip().GetPetProfit(*pet, addLv) : 0;
}

int BeanEquip::GetEquipBaseExp(EquipQuality quality, bool isBlueprint, bool isEgg) {
  const auto& row = Settings().GetEquipCatStruct(quality, 0);
  // The blueprint flag wins when both flags are set.
  return isBlueprint ? row.blueprintExp : isEgg ? row.eggExp : row.equipExp;
}

// Adds up the levels from 1 to `lv`: level 3 with a base of 10 gives 10 * (1 + 2 + 3) = 60, and
// level 0 gives nothing.
int BeanEquip::GetBuChangGems(int lv, int baseNum) { return baseNum * (lv >= 1 ? lv * (lv + 1) / 2 : lv); }

}  // namespace ladle::core
