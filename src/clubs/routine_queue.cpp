/*
 * Keeps tasks in arrival order behind one mutex, which guards the list but is not held while a
 * task runs.
 */
#include "clubs/routine_queue.h"

#include <utility>

namespace ladle::clubs {

void RoutineQueue::Post(net::Task task) {
  const std::scoped_lock lock(mutex_);
  tasks_.push_back(std::move(task));
}

void RoutineQueue::RunAll() {
  while (true) {
    net::Task task;
    {
      const std::scoped_lock lock(mutex_);
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // The lock is released by now, so a task may call Post without deadlocking.
    task();
  }
}

bool RoutineQueue::IsEmpty() const {
  const std::scoped_lock lock(mutex_);
  return tasks_.empty();
}

}  // namespace ladle::clubs
