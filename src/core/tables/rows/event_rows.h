// Rows of the timed events.
// Fields are named as the keys of the table files are.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/codes/reward_type.h"

namespace ladle::core::GameDatas {

// An event of the weekly rotation.
struct GameEvent {
  int index = 0;
  int cityId = 0;
};
BOOST_DESCRIBE_STRUCT(GameEvent, (), (index, cityId))

// A challenge of the mid-week rotation.
struct LittleEvent {
  int index = 0;
  std::string eventName;
};
BOOST_DESCRIBE_STRUCT(LittleEvent, (), (index, eventName))

// A task of a weekly event.
struct EventTask {
  int Group = 0;
  std::string InfoEn;
  int TaskType = 0;
  int TargetId = 0;
  int TaskValue = 0;
  core::RewardType RewardType{};
  int RewardValue = 0;
  int RewardMedal = 0;
  std::string InfoCn, InfoTw, InfoFr, InfoDe, InfoEs, InfoPt, InfoIt, InfoRu, InfoJa, InfoKo;
};
BOOST_DESCRIBE_STRUCT(EventTask, (),
                      (Group, InfoEn, TaskType, TargetId, TaskValue, RewardType, RewardValue, RewardMedal,
                       InfoCn, InfoTw, InfoFr, InfoDe, InfoEs, InfoPt, InfoIt, InfoRu, InfoJa, InfoKo))

// Something that the merchant may offer.
struct EventMerchant {
  int Group = 0;
  int ItemType = 0;
  int ItemNumMin = 0;
  int ItemNumMax = 0;
  double PriceRate = 0;
  int RedeemRate = 0;
};
BOOST_DESCRIBE_STRUCT(EventMerchant, (), (Group, ItemType, ItemNumMin, ItemNumMax, PriceRate, RedeemRate))

// One level of an adventure track.
struct AdventureEvent {
  int eventType = 0;
  int lv = 0;
  int sceneId = 0;
  double diffCoeff = 0;
  int rewardNum = 0;
  int challengeTime = 0;
  double commonRate = 0;
  double rareRate = 0;
  double epicRate = 0;
  double legendaryRate = 0;
  double ultimateRate = 0;
  double mythicRate = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureEvent, (),
                      (eventType, lv, sceneId, diffCoeff, rewardNum, challengeTime, commonRate, rareRate,
                       epicRate, legendaryRate, ultimateRate, mythicRate))

// A milestone of the summer dive.
struct DiveEvent {
  int id = 0;
  int targetDistance = 0;
  std::string reward;
};
BOOST_DESCRIBE_STRUCT(DiveEvent, (), (id, targetDistance, reward))

// A fish, with its weight in the draw for each bait.
struct Fish {
  int id = 0;
  std::string fishName;
  double normalRate = 0;
  double advancedRate = 0;
  std::string reward;
};
BOOST_DESCRIBE_STRUCT(Fish, (), (id, fishName, normalRate, advancedRate, reward))

// One level of the summer pass.
struct SummerPass {
  int lv = 0;
  int needExp = 0;
  RewardType freeRewardType{};
  double freeRewardValue = 0;
  RewardType silverRewardType{};
  double silverRewardValue = 0;
  RewardType goldRewardType{};
  double goldRewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(SummerPass, (),
                      (lv, needExp, freeRewardType, freeRewardValue, silverRewardType, silverRewardValue,
                       goldRewardType, goldRewardValue))

}  // namespace ladle::core::GameDatas
