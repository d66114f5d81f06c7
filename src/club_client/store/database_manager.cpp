/*
 * Gathers database jobs from callers and runs them in batches on `worker_`, one transaction to a
 * batch. `mutex_` guards only the queue; `connection_` needs no lock because the worker's tasks
 * alone use it. Results travel back through `host_`.
 */
#include "club_client/store/database_manager.h"

#include <exception>
#include <filesystem>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include "base/log.h"
#include "club_client/store/statements.h"

namespace ladle::club_client {

struct DatabaseManager::Connection {
  explicit Connection(const std::string& path) : db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  SQLite::Database db;
  // Declared after `db`, because it is built from the open database and has to be destroyed before
  // it.
  Statements sql{db};
};

DatabaseManager::DatabaseManager(const std::string& dataPath, const net::RoutineHost& host,
                                 const LogUtils& log)
    : host_(host), log_(log) {
  // Posted from the constructor, so it is queued ahead of any job. The folder is captured by value
  // because `dataPath` may be gone when this runs.
  worker_.Post([this, folder = dataPath + "/DovekDb"] { OpenDatabase(folder); });
}

// Members are destroyed in reverse order, so `worker_`, declared last, goes first, while the
// connection and queue that its tasks use still exist.
DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::ExecuteNonQueryAsync(std::function<void(MessageDao&)> work,
                                           std::function<void(bool)> action) {
  const std::lock_guard lock(mutex_);
  // Only the job that finds the queue empty posts a run: three calls before the worker wakes make
  // one run of three jobs. The lock is held until the job is added, so that run cannot take the
  // queue without it.
  if (waiting_.empty()) worker_.Post([this] { RunWaiting(); });
  waiting_.push_back({std::move(work), std::move(action)});
}

void DatabaseManager::OpenDatabase(const std::string& folder) {
  const std::string path = folder + "/SmallBlockData.db";
  log_.D("当前数据库文件地址：{}", path);
  try {
    std::filesystem::create_directories(folder);
    connection_ = std::make_unique<Connection>(path);
  } catch (const std::exception& failure) {
    return base::LogWarning("open db fail! {}", failure.what());
  }
  base::LogInfo("open db ok!");
  CreateTable();
}

void DatabaseManager::CreateTable() {
  try {
    SQLite::Transaction transaction(connection_->db);
    MessageDao(connection_->sql, log_).CreateTable();
    transaction.commit();
  } catch (const std::exception& failure) {
    base::LogWarning("CreateTable fail! {}", failure.what());
    // Without its tables the connection is of no use, so it is dropped and later jobs fail at
    // once.
    connection_.reset();
  }
}

void DatabaseManager::RunWaiting() {
  std::vector<Job> jobs;
  {
    const std::lock_guard lock(mutex_);
    // Emptying the queue makes the next caller post a new run. The work itself runs outside the
    // lock, so callers do not wait for the disk.
    jobs.swap(waiting_);
  }
  // Without a connection, `done` stays false and each action is told of the failure.
  if (connection_) Commit(jobs);
  for (Job& job : jobs) {
    if (job.action) host_.Post([action = std::move(job.action), done = job.done] { action(done); });
  }
}

// All that gathered while the last commit waited for the disk shares the next one.
void DatabaseManager::Commit(std::vector<Job>& jobs) {
  try {
    SQLite::Transaction transaction(connection_->db);
    // Run catches a failure of the job itself, so the others in the batch go on.
    for (Job& job : jobs) job.done = Run(job);
    transaction.commit();
  } catch (const std::exception& failure) {
    base::LogError("the chat database failed: {}", failure.what());
    // When the commit fails, the transaction is rolled back as a whole, so jobs that had succeeded
    // are reported as failed too.
    for (Job& job : jobs) job.done = false;
  }
}

bool DatabaseManager::Run(const Job& job) {
  // The savepoint lets one job be undone inside the shared transaction.
  connection_->sql.Execute("SAVEPOINT job");
  try {
    MessageDao dao(connection_->sql, log_);
    job.work(dao);
    connection_->sql.Execute("RELEASE job");
    return true;
  } catch (const std::exception& failure) {
    base::LogError("a chat statement failed: {}", failure.what());
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released as
    // well. A failure here passes on to Commit and fails the batch.
    connection_->db.exec("ROLLBACK TO job; RELEASE job");
    return false;
  }
}

}  // namespace ladle::club_client
