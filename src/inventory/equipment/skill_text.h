// The line that a skill of an item or pet shows, in the player's language.
#pragma once

#include <string>

#include "core/codes/equip_codes.h"

namespace ladle::inventory {

// `second` fills the line's second place, which only the staff's profit has.
std::string SkillText(core::EquipSkill key, int value, int second = 0);

}  // namespace ladle::inventory
