/*
 * Rebuilds both text blocks from the worn items and pets on each call of ShowPlayerInfo, and only
 * then plays the panel's opening. Nothing is kept between calls, so a change made while the panel
 * is open shows at the next call.
 */
#include "inventory/equipment/equip_player_info_item.h"

#include <string>

#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "floor/map/map_mgr.h"
#include "inventory/equipment/skill_text.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::inventory {

void EquipPlayerInfoItem::OnStart() {
  OnClick("btCloseInfo", [this] { Find<shell::PanelAnimCtr>("").CloseWindow(); });
}

void EquipPlayerInfoItem::ShowPlayerInfo() {
  GetWearEquip();
  SetPetInfo();
  Find<shell::PanelAnimCtr>("").ShowWindow(true);
}

void EquipPlayerInfoItem::GetWearEquip() const {
  std::string lines;
  for (const core::SkillLine& line : core::WornEquipSkills()) lines += SkillText(line.key, line.value) + "\n";
  SetText("otherSkill", lines);
  // The headline adds the active pets' profit to the Profit skill: 20 and 5 show as 25.
  const int profit =
      core::DataMgr::SkillValue(core::EquipSkill::Profit) + floor::MapMgr::ActivePetBonus().petProfit;
  SetText("firstSkill", shell::Text("k_equipSkill_1", profit));
}

void EquipPlayerInfoItem::SetPetInfo() const {
  std::string lines;
  const int staff = floor::MapMgr::EmployeeCount();
  for (const core::SkillLine& line : core::WornPetSkills()) {
    // The second place gets the value for the whole staff: a value of 3 with 4 employees passes
    // 12.
    lines += SkillText(line.key, line.value, line.value * staff) + "\n";
  }
  // One pet in either slot is enough to show the block.
  const bool hasPet = core::DataMgr::beanEquip().GetEquipPet1() || core::DataMgr::beanEquip().GetEquipPet2();
  SetText("tPetSummProfit", lines);
  SetShown("viewPets", hasPet);
}

}  // namespace ladle::inventory
