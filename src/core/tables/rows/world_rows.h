// Rows that describe the cities and their restaurants.
// Fields are named as the keys of the table files are.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "core/codes/reward_type.h"

namespace ladle::core::GameDatas {

// A city. Those of the events have a negative `Group`.
struct City {
  int Group = 0;
  int Unlock = 0;
  std::string CityName;
  std::string CityNameCn, CityNameTw, CityNameFr, CityNameDe, CityNameEs, CityNamePt, CityNameIt, CityNameRu,
      CityNameJa, CityNameKo;
  std::string IconName;
  int passHat = 0;
  int passClothing = 0;
  int passHand = 0;
};
BOOST_DESCRIBE_STRUCT(City, (),
                      (Group, Unlock, CityName, CityNameCn, CityNameTw, CityNameFr, CityNameDe, CityNameEs,
                       CityNamePt, CityNameIt, CityNameRu, CityNameJa, CityNameKo, IconName, passHat,
                       passClothing, passHand))

// One level of a city's pass.
struct Pass {
  int cityId = 0;
  int lv = 0;
  int needStar = 0;
  RewardType freeRewardType{};
  int freeRewardValue = 0;
  RewardType vipRewardType{};
  int vipRewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(Pass, (),
                      (cityId, lv, needStar, freeRewardType, freeRewardValue, vipRewardType, vipRewardValue))

// A restaurant of a city.
struct Scenes {
  int CityGroup = 0;
  int Group = 0;
  std::int64_t InitCoins = 0;
  float InitWaiterSpeed = 0;
  float InitChefSpeed = 0;
  float InitGuestSpeed = 0;
  float InitCarSpeed = 0;
  std::string RenovateCost;
  int RewardBoxType = 0;
  int RewardBoxNum = 0;
  double coeDifficult = 0;
  std::string IconName;
  int RenovateNeedLv = 0;
  int Unlock = 0;
  std::string BgmName;
  std::string SceneName;
  std::string SceneNameCn, SceneNameTw, SceneNameFr, SceneNameDe, SceneNameEs, SceneNamePt, SceneNameIt,
      SceneNameRu, SceneNameJa, SceneNameKo;
};
BOOST_DESCRIBE_STRUCT(Scenes, (),
                      (CityGroup, Group, InitCoins, InitWaiterSpeed, InitChefSpeed, InitGuestSpeed,
                       InitCarSpeed, RenovateCost, RewardBoxType, RewardBoxNum, coeDifficult, IconName,
                       RenovateNeedLv, Unlock, BgmName, SceneName, SceneNameCn, SceneNameTw, SceneNameFr,
                       SceneNameDe, SceneNameEs, SceneNamePt, SceneNameIt, SceneNameRu, SceneNameJa,
                       SceneNameKo))

// The numbers that belong to no other table.
struct GameGlobalData {
  double BaseAdBoostMult = 0;
  int BaseAdBoostTime = 0;
  std::int64_t OffLinePercent = 0;
  int OffLineTime = 0;
  int SkillDishTime = 0;
  int SkillDishCD = 0;
  int OrderTime = 0;
};
BOOST_DESCRIBE_STRUCT(GameGlobalData, (),
                      (BaseAdBoostMult, BaseAdBoostTime, OffLinePercent, OffLineTime, SkillDishTime,
                       SkillDishCD, OrderTime))

}  // namespace ladle::core::GameDatas
