/*
 * Runs posted tasks in order on one thread, taking the whole queue at a time.
 */
#include "club_client/store/worker.h"

#include <utility>

namespace ladle::club_client {

void Worker::Post(net::Task task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  posted_.notify_one();
}

void Worker::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop request the wait still returns true while tasks remain, so the loop ends only on
  // an empty queue.
  while (posted_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
    const std::deque<net::Task> tasks = std::exchange(tasks_, {});
    // Unlocked, so that Post does not wait for running tasks.
    lock.unlock();
    for (const net::Task& task : tasks) task();
    lock.lock();
  }
}

}  // namespace ladle::club_client
