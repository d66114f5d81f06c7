/*
 * BeginSync opens an entry in held_, UpTime then gathers live times there instead of in the cache,
 * and EndSync removes the entry and stores the later of the two times.
 */
#include "club_client/chat/sync_point.h"

#include <algorithm>

namespace ladle::club_client {

// After a sync that never reached EndSync the entry is still there, and try_emplace keeps its live
// time.
std::int64_t SyncPoint::BeginSync(const ChatOwner& owner) {
  held_.try_emplace(owner);
  std::int64_t lastTime = cache_.GetLastMessageTime(owner.userId, owner.guildId);
  log_.I("本地缓存的消息lastTime: {} myGuild.Id:{}", lastTime, owner.guildId);
  if (lastTime < 0) {
    log_.I("初始化本地缓存的消息的时间小于零，使用0");
    lastTime = 0;
  }
  log_.I("当前开始请求历史消息的lastTime: {} guildid:{}", lastTime, owner.guildId);
  return lastTime;
}

// A fetched 500 with a held 700 stores 700. An empty sync with nothing held stores nothing.
void SyncPoint::EndSync(const ChatOwner& owner, std::int64_t last) {
  if (const auto held = held_.extract(owner)) last = std::max(last, held.mapped());
  if (last <= 0) return;
  log_.I("聊天室获取历史消息updateLastMessageTime更新最后一条消息的时间：{}", last);
  cache_.UpdateLastMessageTime(owner.userId, owner.guildId, last);
}

void SyncPoint::UpTime(const ChatOwner& owner, std::int64_t ctime) {
  if (const auto held = held_.find(owner); held != held_.end()) {
    held->second = std::max(held->second, ctime);
  } else if (cache_.UpdateLastMessageTime(owner.userId, owner.guildId, ctime)) {
    log_.I("传入的时间大于本地存的时间 更新最后消息的时间upTime：{}", ctime);
  }
}

}  // namespace ladle::club_client
