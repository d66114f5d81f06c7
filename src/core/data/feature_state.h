// State that belongs to a feature's window but that code below the feature reads or writes.
#pragma once

#include <string>

#include "engine/prefs/pref.h"
#include "engine/runtime/service.h"

namespace ladle::core {

// 1 once the piggy bank has begun to collect, and the gems in it.
inline const engine::IntPref PiggyBankState{"PiggyBankState"};
inline const engine::IntPref PiggyBankHasNum{"PiggyBankHasNum"};
// The offer to remove ads has been made, so its button stays on the HUD.
inline const engine::BoolPref ShowNoAdsIcon{"ShowNoAdsIcon"};

// Flags that last only as long as the game runs.
struct RunFlags {
  bool isDeletePrefs = false;    // the account is being deleted, so nothing may be saved
  bool isShowNewCity = false;    // the player has just landed, and is yet to be welcomed
  bool isInFishing = false;      // windows and effects belong to the fishing scene
  bool isUnreadMsg = false;      // customer support has written
  bool isFlyToEndless = false;   // the flight under way leads into endless mode
  int currEndlessCityId = 0;     // the city that a flight within endless mode has left
  bool isNewCityUpdate = false;  // a new city has ended endless mode, and the player is yet to be told
  std::string remoteData;        // the cloud copy that the reload screen is to apply
};

inline RunFlags& Flags() { return engine::Service<RunFlags>(); }

}  // namespace ladle::core
