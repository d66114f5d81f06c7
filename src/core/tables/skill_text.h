// The skills of an item or a worker level, which the tables write as "skill,value;skill,value".
#pragma once

#include <string_view>
#include <vector>

#include "core/codes/equip_codes.h"

namespace ladle::core {

struct EquipSkillSumm {
  EquipSkill SkillKey{};
  int SkillValue = 0;

  bool operator==(const EquipSkillSumm&) const = default;
};

// An empty text has no skills. Throws base::FormatError at a pair that is not two integers.
std::vector<EquipSkillSumm> ParseSkills(std::string_view text);

}  // namespace ladle::core
