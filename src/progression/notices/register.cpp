/*
 * Enters four notice windows in the window registry by name.
 */
#include "progression/notices/register.h"

#include "progression/notices/equip_lock_tip_window.h"
#include "progression/notices/init_choose_sex_window.h"
#include "progression/notices/notice_window.h"
#include "progression/notices/unlock_pet_tip_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterNotices() {
  shell::RegisterWindow<InitChooseSexWindow>("InitChooseSexWindow");
  shell::RegisterWindow<UnlockPetTipWindow>("UnlockPetTipWindow");
  shell::RegisterWindow<NoticeWindow>("NoticeWindow");
  // RefreshHud picks its panel by the requested slot, so this window also comes with a function
  // that builds a request, here for the ring.
  shell::RegisterWindow<EquipLockTipWindow>("EquipLockTipWindow",
                                            [] { return core::EquipLockTipRequest{core::LockedSlot::Ring}; });
}

}  // namespace ladle::progression
