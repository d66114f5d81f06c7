// The windows of the main road.
#pragma once

#include "base/time_span.h"

namespace ladle::core {

// Upgrades and earnings.

struct UpgradeTaskRequest {};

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

// Moving on.

struct BigMapRequest {};

// Welcomes the player to the city being played.
struct NewCityRequest {};

enum class EndlessTip { None = -1, EndlessOpen = 0, NewCityOpen = 1 };
struct EndlessTipsRequest {
  EndlessTip tip = EndlessTip::None;
};

// The level pass of the current city.
struct PassRequest {};

// Offers the online pack, without which the player cannot go on.
struct DownloadRequest {};

// Settings.

struct SettingRequest {
  bool asLogin = false;  // opens the sign-in choice too
};

struct LanguageSelectRequest {};

// The conversation with customer support.
struct SupportDeskRequest {};

// Notices.

// The choice of avatar.
struct InitChooseSexRequest {};

struct UnlockPetTipRequest {};

// Tells where an equipment slot unlocks.
enum class LockedSlot { Pet1 = 0, Pet2 = 1, Ring = 2, Hand2 = 3, Necklace = 4 };
struct EquipLockTipRequest {
  LockedSlot slot{};
};

}  // namespace ladle::core
