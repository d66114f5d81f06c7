// What the worn items and pets add up to, as the stats and preview panels list it; and the new items.
#pragma once

#include <span>
#include <vector>

#include "core/records/bean_equip.h"
#include "core/tables/skill_text.h"

namespace ladle::core {

// One line of a skill list. `value` is summed over the items, except for the pet skills that each pet
// lists alone.
struct SkillLine {
  EquipSkill key{};
  int value = 0;

  bool operator==(const SkillLine&) const = default;
};

// Adds each pair to the line of its key. The discounts, tips, the staff's double and mythic dishes and
// second orders come after the other keys; each group keeps the order in which its keys first appear.
class SkillSums {
 public:
  void Add(std::span<const EquipSkillSumm> pairs);
  std::vector<SkillLine> Lines() const;

 private:
  std::vector<SkillLine> first_;
  std::vector<SkillLine> later_;
};

// The further skills of the worn items that are neither eggs nor pets (their first skill is the profit).
std::vector<SkillLine> WornEquipSkills();

// The skills of the worn eggs and pets: tip collecting and serving once per pet, the others summed.
std::vector<SkillLine> WornPetSkills();

// Whether a hat, clothing or hand item is new to the player: all that the HUD's dot tells.
bool HasNewOutfit();

// The order of cells: worn first and by slot, then the better quality, the higher level, the lower id, and
// among those alike the new first.
bool CellBefore(const EquipAttr& a, const EquipAttr& b);

}  // namespace ladle::core
