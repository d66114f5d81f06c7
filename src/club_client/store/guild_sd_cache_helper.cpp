/*
 * Holds the times in memory and leaves their files to a worker thread. Get fills known_ from the
 * file on first use, and Set changes known_ at once. The mutex covers only unwritten_, which the
 * worker shares, so calls that reach known_ must not overlap.
 */
#include "club_client/store/guild_sd_cache_helper.h"

#include <utility>

namespace ladle::club_client {
namespace {

std::string HelpTimeKey(const std::string& userid) { return "HelpTime" + userid; }

}  // namespace

std::int64_t GuildSDCacheHelper::GetLastMessageTime(const std::string& userid, const std::string& guildid) {
  const std::int64_t time = Get(userid + guildid);
  log_.D("getLastMessageTime userid:{} guildid:{} time:{}", userid, guildid, time);
  return time;
}

bool GuildSDCacheHelper::UpdateLastMessageTime(const std::string& userid, const std::string& guildid,
                                               std::int64_t time) {
  const std::string key = userid + guildid;
  // An equal time is refused too. With nothing stored the time is -1, so 0 is accepted.
  if (time <= Get(key)) return false;
  log_.D("updateLastMessageTime userid:{} guildid:{} time:{} key:{}", userid, guildid, time, key);
  Set(key, time);
  return true;
}

std::int64_t GuildSDCacheHelper::GetLastHelpMessageTime(const std::string& userid) {
  return Get(HelpTimeKey(userid));
}

void GuildSDCacheHelper::UpdateLastHelpMessageTime(const std::string& userid, std::int64_t time) {
  Set(HelpTimeKey(userid), time);
}

std::int64_t GuildSDCacheHelper::Get(const std::string& key) {
  const auto [entry, isNew] = known_.try_emplace(key);
  if (isNew) entry->second = cache_.GetLong(key);
  return entry->second;
}

void GuildSDCacheHelper::Set(const std::string& key, std::int64_t time) {
  known_[key] = time;
  const std::lock_guard lock(mutex_);
  // A filled map means that a task is already waiting and will take this entry as well. The lock
  // keeps a new task from taking the map before the entry is in.
  if (unwritten_.empty()) {
    writer_.Post([this] {
      for (const auto& [name, value] : TakeUnwritten()) cache_.PutLong(name, value);
    });
  }
  unwritten_[key] = time;
}

GuildSDCacheHelper::Times GuildSDCacheHelper::TakeUnwritten() {
  const std::lock_guard lock(mutex_);
  return std::exchange(unwritten_, {});
}

}  // namespace ladle::club_client
