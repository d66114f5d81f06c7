// Rows of what a player builds up across restaurants.
// Fields are named as the keys of the table files are.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "core/codes/reward_type.h"
#include "core/codes/vault_group.h"

namespace ladle::core::GameDatas {

// A permanent skill.
struct Vault {
  VaultGroup Group{};
  std::string Name;
  int MaxLv = 0;
  std::string Info;
  int Type = 0;
  std::string SkillInfo;
  std::string Icon;
};
BOOST_DESCRIBE_STRUCT(Vault, (), (Group, Name, MaxLv, Info, Type, SkillInfo, Icon))

// One level of a permanent skill.
struct VaultSkill {
  VaultGroup Group{};
  int Level = 0;
  std::int64_t Cost = 0;
  double SkillValue = 0;
};
BOOST_DESCRIBE_STRUCT(VaultSkill, (), (Group, Level, Cost, SkillValue))

// The reward of one sign-in day.
struct SignIn {
  int Group = 0;
  int RewardType = 0;
  int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(SignIn, (), (Group, RewardType, RewardValue))

// A room of the home.
struct HomeRegion {
  int id = 0;
  int unlockCost = 0;
  std::string regionName;
};
BOOST_DESCRIBE_STRUCT(HomeRegion, (), (id, unlockCost, regionName))

// A piece of furniture. `starCost` is in furniture tickets.
struct HomeAdorn {
  int group = 0;
  int id = 0;
  int region = 0;
  std::string name;
  int starCost = 0;
  int gemCost = 0;
  std::string iconName;
};
BOOST_DESCRIBE_STRUCT(HomeAdorn, (), (group, id, region, name, starCost, gemCost, iconName))

// One level of the special workers. `skillsId` is "skill,value".
struct Worker {
  int lv = 0;
  std::string skillsId;
  int addWorkerNum = 0;
};
BOOST_DESCRIBE_STRUCT(Worker, (), (lv, skillsId, addWorkerNum))

// One level of a club.
struct Guild {
  int lv = 0;
  int needExp = 0;
  RewardType rewardType{};
  double rewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(Guild, (), (lv, needExp, rewardType, rewardValue))

}  // namespace ladle::core::GameDatas
