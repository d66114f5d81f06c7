// The endpoints of the club service. The client does not send actions 6 to 11, nor MIGRATE_GUILD.
#pragma once

#include <string>
#include <string_view>

namespace ladle::club_client {

enum class Action {
  A_S_REWARD_LIST = 0,
  A_S_REWARD_CLAIM,
  A_S_MEBER_FETCH,
  A_S_GUILD_FETCH,
  A_S_COMMIT,
  A_S_FLAG,
  A_TREASURE,
  MEMBER_FETCH,
  GUILD_FETCH,
  GUILD_CHECK,
  GUILD_COMMIT,
  GUILD_JOIN,
  GUILD_RANKING,
  CREATE_GUILD,
  MODIFY_GUILD,
  GET_GUILD_INFO,
  TRANSFER_GUILD,
  RECOMMONDED_GUILDS,
  SEARCH_GUILDS,
  QUIT_GUILD,
  KICKOUT_GUILD,
  JOIN_GUILD,
  MIGRATE_GUILD,
  DISMISS_GUILD,
  MODIFY_USER,
  MODIFY_USER_ROLE,
  GET_USER_INFO,
  SYNC_USER_INFO,
  GET_GUILD_USERS,
  SEARCH_PLAYERS,
  RECOMMONDED_PLAYERS,
  SEND_OUTLINE_MSG,
  GET_OUTLINE_MSG,
  GET_VALID_OUTLINE_MSG,
  HANDLE_OUTLINE_MSG,
  HANDLELIST_OUTLINE_MSG,
  SEND_SYSTEM_MSG,
};

// The action's path, which begins with a slash.
std::string_view MemberStr(Action action);

inline std::string GetUrlAction(std::string baseUrl, Action action) {
  return baseUrl.append(MemberStr(action));
}

}  // namespace ladle::club_client
