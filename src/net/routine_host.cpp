/*
 * Hands tasks to the owner's executor, guarded by a mutex.
 */
#include "net/routine_host.h"

#include <utility>

namespace ladle::net {

void RoutineHost::Set(Executor executor) {
  const std::lock_guard lock(mutex_);
  executor_ = std::move(executor);
}

bool RoutineHost::IsSet() const {
  const std::lock_guard lock(mutex_);
  return executor_ != nullptr;
}

void RoutineHost::Post(Task task) const {
  const std::lock_guard lock(mutex_);
  if (!executor_) return;
  // Runs under the lock, so the executor must queue the task: one run inline could not call Post
  // again.
  executor_([lifetime = std::weak_ptr(lifetime_), task = std::move(task)] {
    if (!lifetime.expired()) task();
  });
}

}  // namespace ladle::net
