// The player's side of the invited helper: hiring a candidate, and drawing a new list for an ad or for
// gems. The helper's own life runs in the floor's helper manager.
#pragma once

#include "core/staff/bean_helper.h"

namespace ladle::progression {

// Each checks again and changes nothing when it returns false.
bool InviteHelper(const core::BeanHelper& candidate);
// For the reward of an ad; the new list leaves the ad refreshes as they are.
bool RefreshHelpersByAd();
// Takes the gems, and stores them at once; the new list refills the ad refreshes.
bool RefreshHelpersByGems();

}  // namespace ladle::progression
