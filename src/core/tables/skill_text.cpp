/*
 * Cuts a table's skill text at the semicolons, then each piece at its comma, and gives the pairs
 * in the order of the text.
 */
#include "core/tables/skill_text.h"

#include "base/errors.h"
#include "base/text.h"

namespace ladle::core {

std::vector<EquipSkillSumm> ParseSkills(std::string_view text) {
  std::vector<EquipSkillSumm> skills;
  if (text.empty()) return skills;
  for (const std::string& pair : base::Split(text, ';')) {
    const std::vector<std::string> parts = base::Split(pair, ',');
    const std::optional<int> key = base::TryParseInt(parts[0]);
    const std::optional<int> value = parts.size() == 2 ? base::TryParseInt(parts[1]) : std::nullopt;
    if (!key || !value) throw base::FormatError("not a list of skills: " + std::string(text));
    // The key is cast without a look at the known skills, so "3,10;3,5" gives two entries with key
    // 3.
    skills.push_back({static_cast<EquipSkill>(*key), *value});
  }
  return skills;
}

}  // namespace ladle::core
