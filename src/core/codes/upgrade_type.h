// What a restaurant upgrade does. Some effects have a second code, which acts as the first does.
#pragma once

namespace ladle::core {

enum class UpgradeType {
  UnlockDesk = 0,
  HireWaiter = 1,
  CookFaster = 2,
  MachineProfit = 3,
  WaiterSpeed = 4,
  HireChef = 5,
  AllProfit = 6,
  ChefSpeed = 7,
  GuestSpeed = 8,
  WaiterSpeedAlt = 9,
  HireWaiterAlt = 10,
  UnlockDeskAlt = 11,
  UnlockPlace = 12,
};

}  // namespace ladle::core
