/*
 * Loads the equipment and pet tables and answers what an item is called, earns, costs to level and
 * may drop as. Costs and profits have one row per level and one column per quality, so each lookup
 * finds the row first and then picks the column. Skill texts are parsed once, at construction,
 * into a list that runs parallel to the catalogue.
 */
#include "core/tables/data_equip.h"

#include <array>

#include "core/guide/guide_flags.h"
#include "core/records/equip_attr.h"
#include "core/tables/localised.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Equip;
using GameDatas::EquipBox;

namespace {

int QualityColumn(const std::array<int, kQualityCount>& columns, EquipQuality quality) {
  // A negative quality becomes a huge unsigned number, so the one comparison below catches both
  // ends and gives 0.
  const auto index = static_cast<std::size_t>(quality);
  return index < columns.size() ? columns[index] : 0;
}

template <class UpgradeRow>
int ExpColumn(const UpgradeRow& row, EquipQuality quality) {
  return QualityColumn({row.Common, row.Rare, row.Epic, row.Legendary, row.Ultimate, row.Mythic}, quality);
}

template <class ProfitRow>
int ProfitColumn(const ProfitRow* row, EquipQuality quality) {
  // A level without a row, such as one past the table's end, earns 0.
  if (!row) return 0;
  return QualityColumn({row->commonProfit, row->rareProfit, row->epicProfit, row->legendaryProfit,
                        row->ultimateProfit, row->mythicProfit},
                       quality);
}

template <class Row>
std::vector<Row> LoadEquipTable() {
  return LoadDatas<Row>("Equip/" + RowName<Row>());
}

}  // namespace

DataEquip::DataEquip()
    : equips_(LoadEquipTable<Equip>(), &Equip::Group),
      equipUpgrades_(LoadEquipTable<GameDatas::EquipUpgrade>(), &GameDatas::EquipUpgrade::Lv),
      equipProfits_(LoadEquipTable<GameDatas::EquipProfit>(), &GameDatas::EquipProfit::lv),
      equipBoxes_(LoadEquipTable<EquipBox>(),
                  [](const EquipBox& row) { return PairKey(row.Group, row.unlockPet); }),
      petUpgrades_(LoadEquipTable<GameDatas::PetUpgrade>(), &GameDatas::PetUpgrade::Lv),
      petProfits_(LoadEquipTable<GameDatas::PetProfit>(), &GameDatas::PetProfit::lv) {
  // One entry per row, in catalogue order, even for a row without skills: `GetEquipSkills` relies
  // on the equal positions.
  for (const Equip& row : AllEquip()) skills_.push_back(ParseSkills(row.SkillsId));
}

std::string DataEquip::GetEquipName(int equipId) const {
  const Equip& row = Required(GetEquip(equipId));
  return Localised({row.Name, row.NameCn, row.NameTw, row.NameFr, row.NameDe, row.NameEs, row.NamePt,
                    row.NameIt, row.NameRu, row.NameJa, row.NameKo});
}

std::span<const EquipSkillSumm> DataEquip::GetEquipSkills(int equipId) const {
  const Equip* row = GetEquip(equipId);
  if (!row) return {};
  // The row's distance from the start of the catalogue is its index, which is also that of its
  // skills.
  return skills_[row - AllEquip().data()];
}

int DataEquip::GetSkillValue(const EquipAttr& item, EquipSkill skill) const {
  const auto skills = GetEquipSkills(item.id);
  // `front` and `subspan(1)` below need at least one skill.
  if (skills.empty()) return 0;
  if (skill == EquipSkill::Profit) return skills.front().SkillKey == skill ? GetEquipProfit(item) : 0;

  int sum = 0;
  // The main skill is skipped, and repeats add up: later pairs of 5 and 10 for the same skill give
  // 15.
  for (const EquipSkillSumm& pair : skills.subspan(1)) {
    if (pair.SkillKey == skill) sum += pair.SkillValue;
  }
  return sum;
}

int DataEquip::GetEquipUpgradeExp(int equipLv, EquipQuality quality) const {
  return ExpColumn(Required(GetEquipUpgrade(equipLv)), quality);
}

int DataEquip::GetEquipProfit(const EquipAttr& item, int addLv) const {
  // Widened before the addition, so the sum cannot overflow an int. A blueprint ignores `addLv`
  // too.
  const std::int64_t lv = item.lv == kBlueprintLv ? 0 : std::int64_t{item.lv} + addLv;
  const bool isJewel = item.type == EquipType::EquipRing || item.type == EquipType::EquipNecklace;
  return ProfitColumn(equipProfits_.Find(lv), item.quality) * (isJewel ? 2 : 1);
}

int DataEquip::GetPetUpgradeExp(int petLv, EquipQuality quality) const {
  return ExpColumn(Required(GetPetUpgrade(petLv)), quality);
}

int DataEquip::GetPetProfit(const EquipAttr& pet, int addLv) const {
  return ProfitColumn(petProfits_.Find(std::int64_t{pet.lv} + addLv), pet.quality);
}

const EquipBox* DataEquip::GetEquipBox(BoxType box) const {
  // The guide flag is the second half of the key, so its value must match a row's `unlockPet`.
  return equipBoxes_.Find(PairKey(static_cast<int>(box), guide::GuidePet1Unlock.Get()));
}

DataEquip::Pool DataEquip::GetAllQualityEquips(EquipQuality quality) const {
  return equips_.Where([quality](const Equip& row) {
    // The type test leans on the order of the enum: a type placed before `EquipHand` would join
    // this pool.
    return row.CanUse == 1 && row.Type <= EquipType::EquipHand && row.Quality == quality;
  });
}

DataEquip::Pool DataEquip::GetAllQualityEquips(EquipQuality quality, int canUse) const {
  // Unlike the overload above, this one takes items of every type.
  return equips_.Where([=](const Equip& row) { return row.CanUse == canUse && row.Quality == quality; });
}

DataEquip::Pool DataEquip::GetAllHelpEquips(EquipQuality quality) const {
  return equips_.Where(
      [quality](const Equip& row) { return row.Group != kStartingEquipId && row.Quality == quality; });
}

DataEquip::Pool DataEquip::OfType(EquipType type, EquipQuality quality) const {
  return equips_.Where([=](const Equip& row) { return row.Type == type && row.Quality == quality; });
}

}  // namespace ladle::core
