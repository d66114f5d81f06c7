// Owns the chat database and the thread that works on it. The file is opened and its tables are made before
// any other work; work runs in the order given, each piece whole or not at all, and is finished at exit.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "club_client/common/log_utils.h"
#include "club_client/store/message_dao.h"
#include "club_client/store/worker.h"
#include "net/routine_host.h"

namespace ladle::club_client {

class DatabaseManager {
 public:
  DatabaseManager(const std::string& dataPath, const net::RoutineHost& host, const LogUtils& log);
  ~DatabaseManager();

  // Once the work is safely on disk, or has failed, `action` is told which on the owner's thread.
  void ExecuteNonQueryAsync(std::function<void(MessageDao&)> work,
                            std::function<void(bool done)> action = {});

  // The same for work that finds something. `action` is handed it as a std::optional, which is empty if the
  // work failed, or itself gave an empty std::optional.
  template <class Work, class Action>
  void ExecuteReaderAsync(Work work, Action action) {
    auto value = std::make_shared<decltype(std::optional(work(std::declval<MessageDao&>())))>();
    ExecuteNonQueryAsync([value, work = std::move(work)](MessageDao& dao) { *value = work(dao); },
                         [value, action = std::move(action)](bool done) {
                           if (!done) value->reset();
                           action(*value);
                         });
  }

 private:
  struct Connection;
  struct Job {
    std::function<void(MessageDao&)> work;
    std::function<void(bool)> action;
    bool done = false;
  };

  void OpenDatabase(const std::string& folder);
  void CreateTable();
  void RunWaiting();
  void Commit(std::vector<Job>& jobs);
  bool Run(const Job& job);

  const net::RoutineHost& host_;
  const LogUtils& log_;
  // Absent if the file could not be opened or given its tables, which fails all work.
  std::unique_ptr<Connection> connection_;
  std::mutex mutex_;
  std::vector<Job> waiting_;
  Worker worker_;
};

}  // namespace ladle::club_client
