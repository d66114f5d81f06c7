// The sign-in programme: 21 daily rewards, one claim a calendar day, each the next of the programme.
#pragma once

#include <optional>

#include "base/time_span.h"
#include "core/tables/rows/progression_rows.h"

namespace ladle::progression {

// The sign-in's own reward codes.
enum class SignInReward { None = 0, Gems = 1, SmallBox = 2, BigBox = 3, Boost2X = 4, Boost5X = 5, Equip = 6 };

SignInReward RewardOf(const core::GameDatas::SignIn& day);

// The day that can be claimed now, if any.
std::optional<int> ClaimableSignInDay();
// Whether its reward can be given here: a box needs the box window.
bool CanGrantSignIn(int day);

// Checks again that `day` is today's, grants its reward and stores it with the claim in the same frame. A
// box is opened at once, for the box window to show.
bool ClaimSignIn(int day);

// Until the next day's claim: the time to the midnight after the last claim, which is zero or less once that
// midnight has passed.
base::TimeSpan TimeToNextSignIn();

}  // namespace ladle::progression
