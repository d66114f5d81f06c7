// Buying a food machine and its levels. A machine is named by its group.
#pragma once

#include <optional>

#include "core/numbers/long3.h"

namespace ladle::floor {

// What one level brought. It is all granted already: whoever gets this only shows it.
struct MachineUpgrade {
  bool isMax = false;
  bool isGetStar = false;
  int gems = 0;
  int merchantGems = 0;
  int oxygen = 0;
  bool passExp = false;
};

// The price of the next level; at level 0, of the machine.
core::Long3 GetUpgradeCost(int groupId);
// Whether there is a next level, and the gold for it.
bool CanAffordMachine(int groupId);
// Not yet bought, though the machine before it is.
bool IsMachineOnOffer(int groupId);
// The seconds that one dish takes, before the cook's skills.
float GetMakeTime(int groupId);

// These change nothing unless the machine is in the right state and the gold suffices.
bool UnlockMachine(int groupId);
std::optional<MachineUpgrade> UpgradeMachine(int groupId);

// For free, and without the rewards on the way.
void DebugUpgradeMachineToMax(int groupId);

}  // namespace ladle::floor
