// Makes the reward rows, their slots and the ad track known to templates.
#pragma once

namespace ladle::inventory {

void RegisterRewards();

}  // namespace ladle::inventory
