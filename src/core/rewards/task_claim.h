// The claim of a finished daily or weekly task. Task rows have their own list of reward codes.
#pragma once

#include <optional>

#include "core/analytics/analytics_codes.h"
#include "core/codes/task_type.h"
#include "core/numbers/long3.h"
#include "core/records/bean_equip.h"

namespace ladle::core {

enum class TaskRewardType {
  Gold = 0,
  Gems = 1,
  SmallBox = 2,
  BigBox = 3,
  Boost2X = 4,
  Boost5X = 5,
  RareEquip = 6,
  EpicEquip = 7,
};

// What a claim gave, for the row to show.
struct TaskClaim {
  TaskRewardType type{};
  int value = 0;
  Long3 gold;
  EquipItem item;  // of an equipment reward
  bool boxOpened = false;
};

// The gold of a gold reward: the income of every dish of the restaurant times the value.
Long3 TaskRewardGold(int value);

// Credits the reward of `claim`'s code and value, and fills in what it gave. Gems are reported as from
// `gemSource`. A box reward opens one of its boxes at once, where a box window can.
void GrantTaskReward(TaskClaim& claim, OrkGemType gemSource);

// Only a completed task of the list can be claimed. The reward is credited, the task marked claimed, the
// list's header advanced, and the tasks and the player's records saved together. An equipment reward asks for
// its card to be played. A code outside the list grants nothing, and the claim still completes.
std::optional<TaskClaim> ClaimTask(TaskList list, int taskId);

}  // namespace ladle::core
