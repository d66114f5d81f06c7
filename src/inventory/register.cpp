/*
 * Registers components with the engine's templates and windows with the shell, each under a string
 * name, then passes on to the registrations of rewards and equipment. Some windows also get a
 * callable that builds a request for them without outside input.
 */
#include "inventory/register.h"

#include "core/boxes/box_opening.h"
#include "engine/templates/templates.h"
#include "inventory/boxes/box_help_window.h"
#include "inventory/boxes/free_box_help_window.h"
#include "inventory/boxes/free_box_window.h"
#include "inventory/boxes/item_free_box_help_ctr.h"
#include "inventory/boxes/open_all_box_window.h"
#include "inventory/boxes/open_box_window.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/register.h"
#include "inventory/rewards/get_equip_window.h"
#include "inventory/rewards/item_get_equip_ctr.h"
#include "inventory/rewards/register.h"
#include "shell/windows/window_registry.h"

namespace ladle::inventory {

void RegisterInventory() {
  engine::Templates().Register<ItemGetEquipCtr>("ItemGetEquipCtr");
  engine::Templates().Register<ItemFreeBoxHelpCtr>("ItemFreeBoxHelpCtr");
  engine::Templates().Register<EquipItem>("EquipItem");
  // Each run of this callable has an effect: it opens a big box through the core rules before it
  // returns the request. The callables of BoxHelpWindow and GetEquipWindow merely return a value.
  shell::RegisterWindow<OpenBoxWindow>("OpenBoxWindow", [] {
    core::OpenBox(core::BoxType::BigBox, core::BoxFrom::AtOnce);
    return core::OpenBoxRequest{.type = core::BoxType::BigBox};
  });
  shell::RegisterWindow<OpenAllBoxWindow>("OpenAllBoxWindow");
  shell::RegisterWindow<FreeBoxWindow>("FreeBoxWindow");
  shell::RegisterWindow<FreeBoxHelpWindow>("FreeBoxHelpWindow");
  shell::RegisterWindow<BoxHelpWindow>("BoxHelpWindow",
                                       [] { return core::BoxHelpRequest{.type = core::BoxType::BigBox}; });
  shell::RegisterWindow<GetEquipWindow>("GetEquipWindow", [] { return core::GetEquipRequest{.equipId = 1}; });
  RegisterRewards();
  RegisterEquip();
}

}  // namespace ladle::inventory
