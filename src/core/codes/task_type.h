// What the daily, weekly, challenge and summer tasks count.
#pragma once

namespace ladle::core {

enum class TaskType {
  Header = -1,  // a row or record that stands for a whole list
  UpgradeMachine = 0,
  CompleteOrder = 1,
  Renovate = 2,
  ClaimInvestor = 3,
  CookDish = 4,
  HireStaff = 5,
  WatchAd = 6,
  OpenBox = 7,
  Activate = 8,
  NextCity = 9,
  ConsumeEquip = 10,
  UnlockDesk = 11,
  CollectTip = 12,
  MachineMax = 13,
};

// Which of the daily and weekly lists a piece of progress counts for.
enum class TaskList {
  Both = -1,
  Daily = 0,
  Weekly = 1,
};

}  // namespace ladle::core
