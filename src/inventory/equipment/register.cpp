/*
 * Registers the feature's views as templates and its windows with the window registry, each under
 * a name. Every window but EquipWindow also passes a lambda that builds a sample request from the
 * tables, the player's records or a fixed quality; its data is read only when the lambda is
 * called.
 */
#include "inventory/equipment/register.h"

#include "core/data/data_mgr.h"
#include "core/tables/data_equip.h"
#include "engine/templates/templates.h"
#include "inventory/equipment/equip_blue_point_info_item.h"
#include "inventory/equipment/equip_info_window.h"
#include "inventory/equipment/equip_list_info_window.h"
#include "inventory/equipment/equip_lv_up_item.h"
#include "inventory/equipment/equip_panel_item.h"
#include "inventory/equipment/equip_player_info_item.h"
#include "inventory/equipment/equip_window.h"
#include "inventory/equipment/hatch_egg_window.h"
#include "inventory/equipment/item_pet_merge_ctr.h"
#include "inventory/equipment/view_merge_pet_ctr.h"
#include "shell/windows/window_registry.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

// The first item of a type, as the samples show.
core::EquipAttr FirstOf(core::EquipType type) {
  // Rows are tried in table order and the first match wins; the record's id is the row's Group.
  for (const core::GameDatas::Equip& row : DataMgr::dataEquip().AllEquip()) {
    if (row.Type == type) return {.id = row.Group, .quality = row.Quality, .type = row.Type};
  }
  // When no row has the type, the sample is a record with default fields.
  return {};
}

}  // namespace

void RegisterEquip() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<EquipPanelItem>("EquipPanelItem");
  templates.Register<EquipLvUpItem>("EquipLvUpItem");
  templates.Register<EquipPlayerInfoItem>("EquipPlayerInfoItem");
  templates.Register<EquipBluePointInfoItem>("EquipBluePointInfoItem");
  templates.Register<ViewMergePetCtr>("ViewMergePetCtr");
  templates.Register<ViewMergePetAnimCtr>("ViewMergePetAnimCtr");
  templates.Register<ItemPetMergeCtr>("ItemPetMergeCtr");
  // Code creates parts by these strings, as EggHelpWindow does with this one, so a name must be
  // changed in both places.
  templates.Register<ItemPetHelpCtr>("ItemPetHelpCtr");

  shell::RegisterWindow<EquipWindow>("EquipWindow");
  shell::RegisterWindow<EquipInfoWindow>("EquipInfoWindow", [] {
    return core::EquipInfoRequest{.item = DataMgr::beanEquip().GetAllEquipBeans().front(), .isShowBtn = true};
  });
  shell::RegisterWindow<EquipListInfoWindow>(
      "EquipListInfoWindow", [] { return core::EquipListInfoRequest{core::EquipQuality::Rare}; });
  shell::RegisterWindow<EquipPreInfoWindow>(
      "EquipPreInfoWindow", [] { return core::EquipPreInfoRequest{FirstOf(core::EquipType::EquipPet)}; });
  shell::RegisterWindow<HatchEggWindow>("HatchEggWindow", [] {
    // The egg comes first and decides the skin, the pet second and fills the revealed cell. They
    // are looked up separately, so this pet need not be one that this egg can give.
    return core::HatchEggRequest{FirstOf(core::EquipType::EquipEgg), FirstOf(core::EquipType::EquipPet)};
  });
  shell::RegisterWindow<EggHelpWindow>("EggHelpWindow",
                                       [] { return core::EggHelpRequest{core::EquipQuality::Rare}; });
}

}  // namespace ladle::inventory
