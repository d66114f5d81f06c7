// The tasks that a client hands back from its threads, run by their owner's Update on the main thread.
#pragma once

#include <deque>
#include <mutex>

#include "net/routine_host.h"

namespace ladle::clubs {

class RoutineQueue {
 public:
  // Any thread may call this.
  void Post(net::Task task);
  // Runs what is queued, and what that queues in turn, each outside the lock.
  void RunAll();
  bool IsEmpty() const;
  net::Executor Executor() {
    return [this](net::Task task) { Post(std::move(task)); };
  }

 private:
  mutable std::mutex mutex_;
  std::deque<net::Task> tasks_;
};

}  // namespace ladle::clubs
