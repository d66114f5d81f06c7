// When the player earns each of the HUD's buttons. One that has been earned is remembered for good.
#pragma once

#include <vector>

#include "core/notify/change_notifys.h"
#include "shell/windows/hud.h"

namespace ladle::hud {

using shell::ButtonName;

bool CanShowButton(ButtonName name);
void RememberButton(ButtonName name);
void SetDisableButton(ButtonName name);

// Stands for the start of the HUD among the notifications.
inline constexpr core::ChangeNotifys kHudStart = core::ChangeNotifys::None;

// The buttons whose rule is checked at this moment, and holds.
std::vector<ButtonName> ButtonsEarnedOn(core::ChangeNotifys moment);

}  // namespace ladle::hud
