/*
 * Fills one item slot from the equipment table's row, taking only the id and level from the item
 * itself.
 */
#include "progression/staff/helper_equip_quality.h"

#include <string>

#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"

namespace ladle::progression {

void HelperEquipQuality::SetData(const std::optional<core::EquipAttr>& equip) const {
  engine::Node& back = Find("iBack");
  // Hidden first, so that both early returns leave an empty slot even when the view showed an item
  // before.
  back.SetActive(false);
  if (!equip) return;
  const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(equip->id);
  if (!row) return;
  const auto& look = core::Settings().GetEquipQualitySprites(row->Quality);
  back.SetActive(true);
  back.Get<engine::Image>()->SetSprite(look.equipZbBg);
  SetSprite("iBack/iLvBack", look.equipTopLeftBg);
  // Levels are stored from zero: lv 0 is drawn as "1".
  SetText("iBack/iLvBack/tEquipLv", std::to_string(equip->lv + 1));
  SetSprite("iBack/iEquipIcon", core::Settings().GetEquipIcon(row->IconName));
}

}  // namespace ladle::progression
