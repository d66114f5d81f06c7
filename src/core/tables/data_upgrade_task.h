// The upgrades that a restaurant offers for gold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/long3.h"
#include "core/tables/keyed_rows.h"
#include "core/tables/rows/chapter_rows.h"

namespace ladle::core {

// In place of a sprite, this icon name marks a task that counts as adding a table.
inline constexpr std::string_view kDeskTaskIcon = "ui_zhuozi";

class DataUpgradeTask {
 public:
  DataUpgradeTask(int cityId, int sceneId);

  const std::vector<GameDatas::UpgradeTask>& upgrades() const { return upgrades_.All(); }
  const GameDatas::UpgradeTask* GetUpgradeData(int groupId) const { return upgrades_.Find(groupId); }

  // The price, less the discounts of the player's and the helper's equipment.
  Long3 GetUpgradeCost(int groupId) const;
  const std::string& GetUpgradeIconName(int groupId) const { return Row(groupId).IconName; }
  std::string GetTaskName(int groupId) const;
  std::string GetTaskInfo(int groupId) const;
  UpgradeType GetTaskType(int groupId) const { return Row(groupId).UpgradeType; }
  double GetUpgradeNum(int groupId) const { return Row(groupId).UpgreadeNum; }
  int GetUpgradeMachineGroupId(int groupId) const { return Row(groupId).UpgradeMachineGroup; }

 private:
  const GameDatas::UpgradeTask& Row(int groupId) const;

  KeyedRows<GameDatas::UpgradeTask> upgrades_;
  std::vector<Long3> costs_;  // beside the rows
};

}  // namespace ladle::core
