// Rows of the four tables that each restaurant has of its own.
// Fields are named as the keys of the table files are.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/codes/desk_type.h"
#include "core/codes/upgrade_type.h"

namespace ladle::core::GameDatas {

// One level of one machine. The two costs are big-number texts.
struct Food {
  int Group = 0;
  int FoodLv = 0;
  std::string UpgradeCost;
  std::string SellCost;
  int StarLv = 0;
  int RewardGems = 0;
  int MachineBonusNum = 0;
  int ProfitBonus = 0;
  int LevelProgress = 0;
  int LevelProgressMax = 0;
  int StarMax = 0;
  int StarColor = 0;
  int NeedNum = 0;
};
BOOST_DESCRIBE_STRUCT(Food, (),
                      (Group, FoodLv, UpgradeCost, SellCost, StarLv, RewardGems, MachineBonusNum, ProfitBonus,
                       LevelProgress, LevelProgressMax, StarMax, StarColor, NeedNum))

// A food machine.
struct Machine {
  int Group = 0;
  int MaxLv = 0;
  int StarMax = 0;
  float MakeTime = 0;
  int UnlockNeed = 0;
  std::string FoodIconName;
  std::string SelectIconName;
  std::string Name;
  std::string NameCn, NameTw, NameFr, NameDe, NameEs, NamePt, NameIt, NameRu, NameJa, NameKo;
};
BOOST_DESCRIBE_STRUCT(Machine, (),
                      (Group, MaxLv, StarMax, MakeTime, UnlockNeed, FoodIconName, SelectIconName, Name,
                       NameCn, NameTw, NameFr, NameDe, NameEs, NamePt, NameIt, NameRu, NameJa, NameKo))

// An upgrade that gold buys once.
struct UpgradeTask {
  int Group = 0;
  std::string UpgradeCost;
  core::UpgradeType UpgradeType{};
  double UpgreadeNum = 0;
  int UpgradeMachineGroup = 0;
  std::string IconName;
  std::string DesName;
  std::string DesNameCn, DesNameTw, DesNameFr, DesNameDe, DesNameEs, DesNamePt, DesNameIt, DesNameRu,
      DesNameJa, DesNameKo;
  std::string DesInfo;
  std::string DesInfoCn, DesInfoTw, DesInfoFr, DesInfoDe, DesInfoEs, DesInfoPt, DesInfoIt, DesInfoRu,
      DesInfoJa, DesInfoKo;
};
BOOST_DESCRIBE_STRUCT(UpgradeTask, (),
                      (Group, UpgradeCost, UpgradeType, UpgreadeNum, UpgradeMachineGroup, IconName, DesName,
                       DesNameCn, DesNameTw, DesNameFr, DesNameDe, DesNameEs, DesNamePt, DesNameIt, DesNameRu,
                       DesNameJa, DesNameKo, DesInfo, DesInfoCn, DesInfoTw, DesInfoFr, DesInfoDe, DesInfoEs,
                       DesInfoPt, DesInfoIt, DesInfoRu, DesInfoJa, DesInfoKo))

// A seat, or a place for a vehicle.
struct Desk {
  int Group = 0;
  int InitUnlock = 0;
  DeskType Type{};
};
BOOST_DESCRIBE_STRUCT(Desk, (), (Group, InitUnlock, Type))

}  // namespace ladle::core::GameDatas
