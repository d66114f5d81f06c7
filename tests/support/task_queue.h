// The main thread's queue, as the network clients are handed it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "net/routine_host.h"

namespace ladle::test {

// Only ever waited out by a test that fails.
inline constexpr std::chrono::seconds kPatience{120};

class TaskQueue {
 public:
  net::Executor Executor() {
    return [this](net::Task task) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      posted_.notify_one();
    };
  }

  // Runs tasks as they come. Throws if they stop coming first.
  void RunUntil(const std::function<bool()>& done) {
    while (!done()) Take()();
  }

  // Runs what is queued, and what that queues in turn, without waiting.
  void RunPending() {
    RunUntil([this] {
      const std::lock_guard lock(mutex_);
      return tasks_.empty();
    });
  }

 private:
  net::Task Take() {
    std::unique_lock lock(mutex_);
    if (!posted_.wait_for(lock, kPatience, [this] { return !tasks_.empty(); })) {
      throw std::runtime_error("what was waited for never came");
    }
    net::Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<net::Task> tasks_;
};

}  // namespace ladle::test
