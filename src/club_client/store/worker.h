// A thread that does slow work in the order given. It finishes what it was given before it ends.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "net/routine_host.h"

namespace ladle::club_client {

class Worker {
 public:
  // The task must not throw.
  void Post(net::Task task);

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<net::Task> tasks_;
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace ladle::club_client
