// All that the chat keeps between runs.
#pragma once

#include <string>

#include "club_client/chat/help_ledger.h"
#include "club_client/common/client_context.h"
#include "club_client/store/database_manager.h"
#include "club_client/store/guild_sd_cache_helper.h"

namespace ladle::club_client {

struct ChatStore {
  ChatStore(const std::string& dataPath, const ClientContext& context)
      : cache(dataPath, context.log), database(dataPath, context.host, context.log) {}

  GuildSDCacheHelper cache;
  HelpLedger help;
  DatabaseManager database;
};

// Whose chat a piece of work belongs to. It is noted when the work starts, since the player may have left
// the club by the time that it ends.
struct ChatOwner {
  explicit ChatOwner(const PlayerState& player) : userId(player.userId), guildId(player.GuildId()) {}

  std::string userId;
  std::string guildId;
};

}  // namespace ladle::club_client
