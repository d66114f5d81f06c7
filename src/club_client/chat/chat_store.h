// All that the chat keeps between runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "club_client/common/client_context.h"
#include "club_client/store/database_manager.h"
#include "club_client/store/guild_sd_cache_helper.h"

namespace ladle::club_client {

struct ChatStore {
  ChatStore(const std::string& dataPath, const ClientContext& context)
      : cache(dataPath, context.log), database(dataPath, context.host, context.log) {}

  GuildSDCacheHelper cache;
  DatabaseManager database;
};

// Whose chat a piece of work belongs to. It is noted when the work starts, since the player may have left
// the club by the time that it ends.
struct ChatOwner {
  explicit ChatOwner(const PlayerState& player) : userId(player.userId), guildId(player.GuildId()) {}

  std::string userId;
  std::string guildId;
};

struct CountedHelp {
  std::shared_ptr<DVHelpMessage> request;
  int count = 0;
};

// Adds help to a stored request, up to its target. Gives nothing if the request is not stored.
std::optional<CountedHelp> CountHelp(MessageDao& dao, const std::string& mid, const std::string& userId,
                                     int count);

}  // namespace ladle::club_client
