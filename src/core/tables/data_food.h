// The levels of a restaurant's machines: what each costs, earns and brings.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/numbers/long3.h"
#include "core/tables/rows/chapter_rows.h"

namespace ladle::core {

class DataFood {
 public:
  DataFood(int cityId, int sceneId);
  DataFood(const DataFood&) = delete;
  DataFood& operator=(const DataFood&) = delete;

  const std::vector<GameDatas::Food>& foods() const { return foods_; }

  // Of a machine with n levels, a level from n up to 2n reads the last row, and any other level
  // outside the table reads the first.
  const GameDatas::Food* GetFood(int groupId, int level) const;
  std::span<const GameDatas::Food* const> GetFoods(int groupId) const;

  // What leaving `level` costs, less the discounts of the player's and the helper's equipment.
  Long3 GetUpgradeCost(int groupId, int level) const;
  Long3 GetSellPrice(int groupId, int level) const;

  // The cooking stations that the machine has at this level, and those that this level adds.
  int GetUnlockMachineNum(int groupId, int level) const;
  int GetBonusMachineNum(int groupId, int level) const { return Row(groupId, level).MachineBonusNum; }
  int GetBonusProfit(int groupId, int level) const { return Row(groupId, level).ProfitBonus; }

  // Stars within the current colour; `GetTotalStar` counts those of the earlier colours too.
  int GetStar(int groupId, int level) const { return Row(groupId, level).StarLv; }
  int GetStarColor(int groupId, int level) const { return Row(groupId, level).StarColor; }
  int GetTotalStar(int groupId, int level) const;
  int GetStarMax(int groupId, int level) const { return Row(groupId, level).StarMax; }
  int GetStarRewardGems(int groupId, int level) const { return Row(groupId, level).RewardGems; }
  // The way to the next star, from 0 to 1.
  float GetFillAmount(int groupId, int level) const;
  bool IsNextStarUnlockNewMachine(int groupId, int level, int currStar) const;

  // One more than the most dishes that a guest orders.
  int GetNeedFoodNum(int groupId, int level) const { return Row(groupId, level).NeedNum + 1; }

 private:
  // A row with what the floor asks of it worked out beforehand.
  struct Level {
    const GameDatas::Food* row = nullptr;
    Long3 upgradeCost;
    Long3 sellPrice;
    int stations = 0;
  };
  struct Group {
    std::vector<const GameDatas::Food*> rows;
    std::vector<Level> levels;                   // by level; a gap in the table has no row
    std::unordered_map<int, int> lastStationLv;  // by star: its last level that adds a station
  };

  static void IndexLevels(Group& group);
  const Level* FindLevel(int groupId, int level) const;
  const Level& RequireLevel(int groupId, int level) const;
  const GameDatas::Food& Row(int groupId, int level) const;

  std::vector<GameDatas::Food> foods_;
  std::unordered_map<int, Group> groups_;
};

}  // namespace ladle::core
