// The gold that the restaurant earns while the player is away. Normal play and the weekly event each keep
// their own leave time.
#pragma once

#include "base/time_span.h"
#include "core/numbers/long3.h"

namespace ladle::progression {

// Notes that the player leaves now, unless earnings are waiting to be collected.
void SaveOfflineTime();
// The same for normal play and the weekly event at once, as the player changes from one to the other.
void SaveOfflineTimeOfEveryMode();
// The same while the player plays, every few seconds, without a line in the log.
void KeepOfflineTime();

// Opens the window if there is anything to collect. `isOnFocus` is false when the floor has just started.
void OfferOfflineEarning(bool isOnFocus);

// What one absence has earned.
class OfflineReward {
 public:
  OfflineReward() = default;
  explicit OfflineReward(base::TimeSpan away);

  // The time that counts, which is no longer than the limit.
  base::TimeSpan Time() const { return time_; }
  const core::Long3& Gold() const { return gold_; }

  // Pays it so many times over. False when it has been paid.
  bool Collect(int rewardMult);

 private:
  base::TimeSpan time_;
  core::Long3 gold_;
  bool isDue_ = false;
};

// After a long absence, uses up one of the day's invite rewards if one can be shown, and draws and stores
// its rows. True too while a showing that was not closed waits.
bool TakeInviteReward(base::TimeSpan away);

}  // namespace ladle::progression
