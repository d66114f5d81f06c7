/*
 * Fills the lock tip from the game settings: five slots each have a panel and an info text, and
 * the panel of the requested slot alone is shown. RefreshHud writes the texts of the hidden panels
 * too, so nothing carries over from a slot asked for before.
 */
#include "progression/notices/equip_lock_tip_window.h"

#include <string>

#include "core/settings/game_setting.h"
#include "progression/big_map/places.h"
#include "shell/texts/text.h"

namespace ladle::progression {

void EquipLockTipWindow::RefreshHud() {
  using core::LockedSlot;
  const auto fill = [this](LockedSlot slot, const std::string& name, const std::string& text) {
    SetShown("panelLock" + name, slot == GetRequest().slot);
    SetText("tInfo" + name, text);
  };
  // The settings count cities from 1.
  const auto inCity = [](const char* key, int number) {
    // CityName counts from 0, so a setting of 3 asks for CityName(2), while the text still gets 3
    // as its number.
    return shell::Text(key, CityName(number - 1), number);
  };

  const core::GameSetting& settings = core::Settings();
  fill(LockedSlot::Pet1, "Pet1", inCity("k_lockPet1Info", settings.unlockPet1City));
  fill(LockedSlot::Pet2, "Pet2", shell::Text("k_lockPet2Info", settings.unlockPet2City));
  fill(LockedSlot::Ring, "Ring", inCity("k_lockRingInfo", settings.unlockRingCity));
  fill(LockedSlot::Hand2, "Hand2", shell::Text("k_hand2LockInfo", settings.unlockHand2City));
  fill(LockedSlot::Necklace, "Necklace", inCity("k_lockNecklaceInfo", settings.unlockNecklaceCity));
}

}  // namespace ladle::progression
