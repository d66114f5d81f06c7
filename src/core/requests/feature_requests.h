// The windows of the features that the HUD leads to, and what anyone may ask of the window manager.
#pragma once

#include "core/codes/vault_group.h"

namespace ladle::core {

struct VaultRequest {};
// One skill of the vault in detail, with the button that raises it.
struct VaultInfoRequest {
  VaultGroup group{};
};
struct ActiveSkillRequest {};
// The dishes that the boost may favour.
struct SelectDishRequest {};
struct TaskRequest {};
struct SignInRequest {};
struct AdsFreeRewardRequest {};
struct EquipRequest {};

// Stops all input to the floor scene, or lets it through again.
struct UiMaskRequest {
  bool isShow = false;
};

// The player is leaving this restaurant, so its time away starts now. Send it before the mode changes.
struct SaveOfflineTimeRequest {
  // For a change of mode: the time away of the mode entered starts now too, so that neither mode pays the
  // time spent in the other.
  bool isEveryMode = false;
};

}  // namespace ladle::core
