// All that the chat keeps between runs.
#pragma once

#include <string>

#include "club_client/chat/sync_point.h"
#include "club_client/common/client_context.h"
#include "club_client/store/database_manager.h"
#include "club_client/store/guild_sd_cache_helper.h"

namespace ladle::club_client {

struct ChatStore {
  ChatStore(const std::string& dataPath, const ClientContext& context)
      : cache(dataPath, context.log),
        syncPoint(cache, context.log),
        database(dataPath, context.host, context.log) {}

  // Members are built in the order of their declaration, so `cache` must stay above `syncPoint`,
  // which is constructed from it; destruction runs in reverse, so the cache outlives it.
  GuildSDCacheHelper cache;
  SyncPoint syncPoint;
  DatabaseManager database;
};

}  // namespace ladle::club_client
