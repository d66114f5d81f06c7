/*
 * Adds up the skills of the worn items into lines for display, and decides which items count as
 * new and how cells are sorted. Outfit and pet skills are gathered apart: both look up the skills
 * of each worn item by its id and merge equal keys, but only the outfit goes through SkillSums
 * with its two groups. Nothing is cached, so each call reflects the inventory as it is then.
 */
#include "core/equip/equip_stats.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/tables/data_equip.h"

namespace ladle::core {

namespace {

bool IsListedLater(EquipSkill key) {
  using enum EquipSkill;
  for (const EquipSkill later :
       {UpgradeTaskDiscount, MachineDiscount, TipSize, AllDoubleDish, AllMythicDish, SecondOrder}) {
    if (key == later) return true;
  }
  return false;
}

}  // namespace

// A key belongs to one group only, so searching that group is enough. TipSize 5 followed by
// TipSize 3 leaves one line of 8, at the place where the key first came up.
void SkillSums::Add(std::span<const EquipSkillSumm> pairs) {
  for (const EquipSkillSumm& pair : pairs) {
    std::vector<SkillLine>& group = IsListedLater(pair.SkillKey) ? later_ : first_;
    const auto line = std::ranges::find(group, pair.SkillKey, &SkillLine::key);
    if (line == group.end()) {
      group.push_back({pair.SkillKey, pair.SkillValue});
    } else {
      line->value += pair.SkillValue;
    }
  }
}

std::vector<SkillLine> SkillSums::Lines() const {
  std::vector<SkillLine> lines = first_;
  lines.insert(lines.end(), later_.begin(), later_.end());
  return lines;
}

std::vector<SkillLine> WornEquipSkills() {
  SkillSums sums;
  for (const EquipItem& item : DataMgr::beanEquip().GetSlottedEquips()) {
    if (IsPetKind(item->type)) continue;
    const auto skills = DataMgr::dataEquip().GetEquipSkills(item->id);
    // subspan(1) is undefined on an empty span, hence the test. An item with a single skill adds
    // nothing.
    if (!skills.empty()) sums.Add(skills.subspan(1));
  }
  return sums.Lines();
}

std::vector<SkillLine> WornPetSkills() {
  std::vector<SkillLine> eachPet;
  std::vector<SkillLine> summed;
  const EquipItems slotted = DataMgr::beanEquip().GetSlottedEquips();
  // Walks the pets and not the slots, so the lines follow the order of the pet list. Worn pets are
  // found by comparing handles, so an unworn pet with the same id does not count.
  for (const EquipItem& pet : DataMgr::beanEquip().GetAllPetBeans()) {
    if (std::ranges::find(slotted, pet) == slotted.end()) continue;
    for (const EquipSkillSumm& pair : DataMgr::dataEquip().GetEquipSkills(pet->id)) {
      // Two pets with PetServesFood give two lines, each with its own value, where any other
      // shared key gives one sum.
      if (pair.SkillKey == EquipSkill::PetCollectsTips || pair.SkillKey == EquipSkill::PetServesFood) {
        eachPet.push_back({pair.SkillKey, pair.SkillValue});
        continue;
      }
      const auto line = std::ranges::find(summed, pair.SkillKey, &SkillLine::key);
      if (line == summed.end()) {
        summed.push_back({pair.SkillKey, pair.SkillValue});
      } else {
        line->value += pair.SkillValue;
      }
    }
  }
  eachPet.insert(eachPet.end(), summed.begin(), summed.end());
  return eachPet;
}

bool HasNewOutfit() {
  return std::ranges::any_of(DataMgr::beanEquip().GetAllEquipBeans(), [](const EquipItem& item) {
    // Relies on the order of the enumerators: a type placed before EquipHand would light the dot
    // too.
    return item->type <= EquipType::EquipHand && item->isShowRedDot == 1;
  });
}

bool CellBefore(const EquipAttr& a, const EquipAttr& b) {
  if (ShownBefore(a, b)) return true;
  if (ShownBefore(b, a)) return false;
  // Reached only when ShownBefore ranks neither item first. Two new items, or two old ones, give
  // false both ways, as sorting requires of equals.
  return a.id == b.id && a.isShowRedDot == 1 && b.isShowRedDot != 1;
}

}  // namespace ladle::core
