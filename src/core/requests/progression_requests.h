// The windows along the main road of the game, and what they ask of the HUD and of other features.
#pragma once

#include "base/time_span.h"

namespace ladle::core {

struct UpgradeTaskRequest {};

// Reveals the HUD's button for the upgrades.
struct UpgradeTaskButtonRequest {};

struct PiggyBankRequest {};

// Lets the window manager pop up whichever offer is due.
struct AutoShowPackRequest {};

// With `closeShowPack` the offers' turn comes when the window has closed.
struct OfflineEarningRequest {
  base::TimeSpan away;
  bool closeShowPack = false;
};
struct InviteRewardRequest {
  bool closeShowPack = false;
};

struct BoostProfitStateRequest {};

}  // namespace ladle::core
