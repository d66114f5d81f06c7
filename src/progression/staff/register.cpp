/*
 * Ties the view and window classes of the staff screens to the names they are registered under.
 * The names are plain strings that the compiler does not check against the classes, so renaming a
 * class here leaves its string, and whatever refers to it, to be matched by hand.
 */
#include "progression/staff/register.h"

#include "progression/staff/helper_equip_quality.h"
#include "progression/staff/helper_window.h"
#include "progression/staff/invite_reward_window.h"
#include "progression/staff/special_worker_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterStaff() {
  engine::Templates().Register<ViewUpgradeToMaxCtr>("ViewUpgradeToMaxCtr");
  engine::Templates().Register<ItemWorkerAbilityCtr>("ItemWorkerAbilityCtr");
  engine::Templates().Register<HelperEquipQuality>("HelperEquipQuality");
  engine::Templates().Register<ItemHelperChooseCtr>("ItemHelperChooseCtr");
  engine::Templates().Register<ItemInviteRewardCtr>("ItemInviteRewardCtr");
  shell::RegisterWindow<SpecialWorkerWindow>("SpecialWorkerWindow");
  shell::RegisterWindow<HelperWindow>("HelperWindow");
  shell::RegisterWindow<InviteRewardWindow>("InviteRewardWindow");
}

}  // namespace ladle::progression
