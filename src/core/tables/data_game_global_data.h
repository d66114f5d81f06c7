// The one row of numbers that hold for the whole game.
#pragma once

#include "core/tables/rows/world_rows.h"

namespace ladle::core {

class DataGameGlobalData {
 public:
  DataGameGlobalData();

  const GameDatas::GameGlobalData& globalData() const { return row_; }
  double baseAdBoostMult() const { return row_.BaseAdBoostMult; }
  int baseAdBoostTime() const { return row_.BaseAdBoostTime; }
  double offLinePercent() const { return static_cast<double>(row_.OffLinePercent); }
  int offLineTime() const { return row_.OffLineTime; }
  // The minutes that the dish boost lasts, and those that must pass before the next.
  int skillDishTime() const { return row_.SkillDishTime; }
  int skillDishCd() const { return row_.SkillDishCD; }
  double orderTime() const { return row_.OrderTime; }

 private:
  GameDatas::GameGlobalData row_;
};

}  // namespace ladle::core
