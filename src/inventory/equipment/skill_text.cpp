/*
 * Looks the line up by the skill's number: a key with the value 3 reads "k_equipSkill_3".
 */
#include "inventory/equipment/skill_text.h"

#include "shell/texts/text.h"

namespace ladle::inventory {

std::string SkillText(core::EquipSkill key, int value, int second) {
  return shell::Text("k_equipSkill_" + std::to_string(static_cast<int>(key)), value, second);
}

}  // namespace ladle::inventory
