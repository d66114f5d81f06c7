// What is tied to particular machine levels: analytics, the review prompts, an offer and a HUD button.
#pragma once

#include "floor/rules/machine_rules.h"

namespace ladle::floor {

void ReportMachineUnlock(int groupId);
void ReportMachineUpgrade(int groupId, int level, const MachineUpgrade& upgrade);

}  // namespace ladle::floor
