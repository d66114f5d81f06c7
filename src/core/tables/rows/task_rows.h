// Rows of the task lists. A header row gives, as its value, how many tasks are drawn.
// Fields are named as the keys of the table files are.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/codes/task_type.h"

namespace ladle::core::GameDatas {

struct DailyTask {
  int Group = 0;
  std::string TaskInfo;
  core::TaskType TaskType{};
  int TaskValue = 0;
  int RewardType = 0;
  int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(DailyTask, (), (Group, TaskInfo, TaskType, TaskValue, RewardType, RewardValue))

struct WeeklyTask {
  int Group = 0;
  std::string TaskInfo;
  core::TaskType TaskType{};
  int TaskValue = 0;
  int RewardType = 0;
  int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(WeeklyTask, (), (Group, TaskInfo, TaskType, TaskValue, RewardType, RewardValue))

struct ChallengeTask {
  int Group = 0;
  std::string TaskInfo;
  core::TaskType TaskType{};
  int TaskValue = 0;
  int RewardType = 0;
  int RewardValue = 0;
  std::string IconName;
};
BOOST_DESCRIBE_STRUCT(ChallengeTask, (),
                      (Group, TaskInfo, TaskType, TaskValue, RewardType, RewardValue, IconName))

struct SummerTaskDaily {
  int groupId = 0;
  std::string taskInfo;
  TaskType taskType{};
  int taskValue = 0;
  std::string reward;
};
BOOST_DESCRIBE_STRUCT(SummerTaskDaily, (), (groupId, taskInfo, taskType, taskValue, reward))

struct SummerTaskWeek {
  int groupId = 0;
  std::string taskInfo;
  TaskType taskType{};
  int taskValue = 0;
  std::string reward;
};
BOOST_DESCRIBE_STRUCT(SummerTaskWeek, (), (groupId, taskInfo, taskType, taskValue, reward))

}  // namespace ladle::core::GameDatas
