// Rows of the store, the ads and their rewards.
// Fields are named as the keys of the table files are.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace ladle::core::GameDatas {

// A store product.
struct Shop {
  int Group = 0;
  std::string Name;
  std::string NameKey;
  double Billing = 0;
  double OrgPrice = 0;
  double Discount = 0;
  int Reuse = 0;
  int Type = 0;
  int EventType = 0;
  double SellPrice = 0;
  double GemsNum = 0;
  std::string OtherCurrency;
  std::string ItemNum;
  int ProfitBoostNum = 0;
  int ProfitBoostTime = 0;
  int LiftTime = 0;
  int DoubleNum = 0;
};
BOOST_DESCRIBE_STRUCT(Shop, (),
                      (Group, Name, NameKey, Billing, OrgPrice, Discount, Reuse, Type, EventType, SellPrice,
                       GemsNum, OtherCurrency, ItemNum, ProfitBoostNum, ProfitBoostTime, LiftTime, DoubleNum))

// An ad placement.
struct Advert {
  int Group = 0;
  std::string Name;
  int TimeInterval = 0;
  int FirstTime = 0;
  int EnterTime = 0;
  int LeftTime = 0;
  int RewardRatio = 0;
};
BOOST_DESCRIBE_STRUCT(Advert, (), (Group, Name, TimeInterval, FirstTime, EnterTime, LeftTime, RewardRatio))

// A reward for the ads watched in a day.
struct AdsDailyReward {
  int index = 0;
  int needNum = 0;
  int rewardType = 0;
  int rewardVal = 0;
};
BOOST_DESCRIBE_STRUCT(AdsDailyReward, (), (index, needNum, rewardType, rewardVal))

// The reward for the ads watched in a week.
struct AdsWeeklyReward {
  int index = 0;
  int needNum = 0;
  int rewardType = 0;
  int rewardVal = 0;
};
BOOST_DESCRIBE_STRUCT(AdsWeeklyReward, (), (index, needNum, rewardType, rewardVal))

}  // namespace ladle::core::GameDatas
