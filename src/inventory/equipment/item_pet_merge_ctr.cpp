/*
 * Shows one merge slot as empty or as filled with a record. A pick from the grid binds its cell
 * too, while selecting a bare record leaves the binding as it was, so after Init such a slot stays
 * unchecked.
 */
#include "inventory/equipment/item_pet_merge_ctr.h"

#include <string>

#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "inventory/equipment/equip_item.h"

namespace ladle::inventory {

void ItemPetMergeCtr::Init() {
  SetShown("goKuang", true);
  SetShown("iEquipKuang", false);
  equipItem_ = nullptr;
  equipAttr_ = nullptr;
}

void ItemPetMergeCtr::Select(EquipItem& item) {
  equipItem_ = &item;
  Select(item.Attr());
}

void ItemPetMergeCtr::Select(const core::EquipItem& attr) {
  equipAttr_ = attr;
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(attr->quality);
  SetShown("goKuang", false);
  SetShown("iEquipKuang", true);
  SetSprite("iEquipKuang", look.equipBg);
  const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(attr->id);
  // The row is null when the table lacks the id, so it is tested before its icon is read.
  SetSprite("iIcon", row ? core::Settings().GetEquipIcon(row->IconName) : "");
  // Levels count from 0 but show from 1: lv 4 reads as 5.
  SetText("tPetLv", std::to_string(attr->lv + 1));
  SetShown("goLvKuang", attr->type == core::EquipType::EquipPet);
  SetSprite("goLvKuang", look.equipTopLeftBg);
}

void ItemPetMergeCtr::UnSelect() {
  // Has to come before Init, which drops the pointer to the cell.
  if (equipItem_) equipItem_->UnselectItem();
  Init();
}

}  // namespace ladle::inventory
