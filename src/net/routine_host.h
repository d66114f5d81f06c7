// The way back from a client's worker threads to the thread that owns the client.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace ladle::net {

using Task = std::function<void()>;

// Queues a task for the owner's thread, which runs the tasks later and in order. Any thread may call it.
using Executor = std::function<void(Task)>;

class RoutineHost {
 public:
  void Set(Executor executor);
  bool IsSet() const;

  // The task is dropped if no executor is set, or if this host is gone before its turn comes. It may
  // therefore point at anything that lives as long as the host.
  void Post(Task task) const;

 private:
  mutable std::mutex mutex_;
  Executor executor_;
  std::shared_ptr<void> lifetime_ = std::make_shared<bool>();
};

}  // namespace ladle::net
