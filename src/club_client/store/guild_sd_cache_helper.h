// The two times that the chat remembers between runs, in milliseconds since 1970, or -1 if never set.
// A time is read from its file once. Changes are written behind, so a burst of them costs one write.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "club_client/common/log_utils.h"
#include "club_client/store/desk_cache_utils.h"
#include "club_client/store/worker.h"

namespace ladle::club_client {

class GuildSDCacheHelper {
 public:
  GuildSDCacheHelper(const std::string& dataPath, const LogUtils& log) : log_(log), cache_(dataPath, log) {}

  // The time of the last message stored, from which the next sync starts. It only moves forward, and the
  // update tells whether it did.
  std::int64_t GetLastMessageTime(const std::string& userid, const std::string& guildid);
  bool UpdateLastMessageTime(const std::string& userid, const std::string& guildid, std::int64_t time);

  std::int64_t GetLastHelpMessageTime(const std::string& userid);
  void UpdateLastHelpMessageTime(const std::string& userid, std::int64_t time);

 private:
  using Times = std::map<std::string, std::int64_t>;

  std::int64_t Get(const std::string& key);
  void Set(const std::string& key, std::int64_t time);
  Times TakeUnwritten();

  const LogUtils& log_;
  DeskCacheUtils cache_;
  Times known_;
  std::mutex mutex_;
  Times unwritten_;
  Worker writer_;
};

}  // namespace ladle::club_client
