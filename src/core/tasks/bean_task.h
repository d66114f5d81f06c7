// How far one daily, weekly or challenge task has come.
#pragma once

#include <boost/describe/class.hpp>

#include "core/codes/task_type.h"

namespace ladle::core {

enum class TaskStatus {
  Running = 0,
  Completed = 1,  // and waiting to be claimed
  Claimed = 2,
};

struct BeanTask {
  int id = 0;  // the row's `Group`
  TaskType type{};
  int progress = 0;
  TaskStatus status = TaskStatus::Running;

  bool operator==(const BeanTask&) const = default;
};
BOOST_DESCRIBE_STRUCT(BeanTask, (), (id, type, progress, status))

}  // namespace ladle::core
