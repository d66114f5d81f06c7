/*
 * Turns a level's skill and a number of workers into translated text.
 */
#include "progression/staff/worker_abilities.h"

#include "core/tables/skill_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {

std::string WorkerAbilityText(const core::GameDatas::Worker& level) {
  const auto skills = core::ParseSkills(level.skillsId);
  // A level without skills gives an empty text; of several skills, the first alone is described.
  if (skills.empty()) return {};
  const core::EquipSkillSumm& skill = skills.front();
  if (skill.SkillKey == core::EquipSkill::Profit) return shell::Text("k_shInfo_5", skill.SkillValue);
  // The text key carries the enum's number, so renumbering EquipSkill would select other texts.
  return shell::Text("k_equipSkill_" + std::to_string(static_cast<int>(skill.SkillKey)), skill.SkillValue);
}

std::string ExtraWorkerText(int workers) { return shell::Text("k_shInfo_1", workers); }

}  // namespace ladle::progression
