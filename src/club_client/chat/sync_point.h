// The time up to which a chat is stored, and from which its next sync asks. Live messages move it, but not
// from the start of a sync until one has succeeded: it would pass what was missed, and that would be lost.
#pragma once

#include <cstdint>
#include <map>

#include "club_client/chat/chat_owner.h"
#include "club_client/common/log_utils.h"
#include "club_client/store/guild_sd_cache_helper.h"

namespace ladle::club_client {

class SyncPoint {
 public:
  SyncPoint(GuildSDCacheHelper& cache, const LogUtils& log) : cache_(cache), log_(log) {}

  // Gives the time from which to ask, which is 0 for a chat never synced.
  std::int64_t BeginSync(const ChatOwner& owner);
  // All that a sync fetched is stored. `last` is the latest time in it, or 0 if it was empty.
  void EndSync(const ChatOwner& owner, std::int64_t last);

  // A live message of this time is stored.
  void UpTime(const ChatOwner& owner, std::int64_t ctime);

 private:
  GuildSDCacheHelper& cache_;
  const LogUtils& log_;
  // The latest live time of each chat that waits for a sync.
  std::map<ChatOwner, std::int64_t> held_;
};

}  // namespace ladle::club_client
