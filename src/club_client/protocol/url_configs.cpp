/*
 * Maps each action to its fixed path at the service, which GetUrlAction appends to a base address.
 */
#include "club_client/protocol/url_configs.h"

namespace ladle::club_client {

// The views point to string literals and so stay valid for the whole run. Since the paths begin
// with a slash, the base address must not end in one, or the URL gets two. The switch has no
// default, which lets a compiler warn when a new enumerator has no path.
std::string_view MemberStr(Action action) {
  switch (action) {
    case Action::A_S_REWARD_LIST:
      return "/v2/a/s/reward/list";
    case Action::A_S_REWARD_CLAIM:
      return "/v2/a/s/reward/claim";
    case Action::A_S_MEBER_FETCH:
      return "/v2/a/s/member/fetch";
    case Action::A_S_GUILD_FETCH:
      return "/v2/a/s/guild/fetch";
    case Action::A_S_COMMIT:
      return "/v2/a/s/commit";
    case Action::A_S_FLAG:
      return "/v2/a/s/flag";
    case Action::A_TREASURE:
      return "/v2/a/treasure";
    case Action::MEMBER_FETCH:
      return "/v2/a/member/fetch";
    case Action::GUILD_FETCH:
      return "/v2/a/guild/fetch";
    case Action::GUILD_CHECK:
      return "/v2/a/guild/check";
    case Action::GUILD_COMMIT:
      return "/v2/a/guild/commit";
    // Not to be confused with JOIN_GUILD, whose path lacks the "/a" part and which JoinOrApply
    // sends.
    case Action::GUILD_JOIN:
      return "/v2/a/guild/join";
    case Action::GUILD_RANKING:
      return "/v2/guild/ranking";
    case Action::CREATE_GUILD:
      return "/v2/guild/create";
    case Action::MODIFY_GUILD:
      return "/v2/guild/update";
    case Action::GET_GUILD_INFO:
      return "/v2/guild/info";
    case Action::TRANSFER_GUILD:
      return "/v2/guild/transfer";
    case Action::RECOMMONDED_GUILDS:
      return "/v2/guild/list";
    case Action::SEARCH_GUILDS:
      return "/v2/guild/search";
    case Action::QUIT_GUILD:
      return "/v2/guild/quit";
    case Action::KICKOUT_GUILD:
      return "/v2/guild/kickout";
    case Action::JOIN_GUILD:
      return "/v2/guild/join";
    case Action::MIGRATE_GUILD:
      return "/v2/guild/migrate";
    case Action::DISMISS_GUILD:
      return "/v2/guild/dismiss";
    case Action::MODIFY_USER:
      return "/v2/guild/user/update";
    case Action::MODIFY_USER_ROLE:
      return "/v2/guild/user/role";
    case Action::GET_USER_INFO:
      return "/v2/guild/user/info";
    case Action::SYNC_USER_INFO:
      return "/v2/guild/user/sync";
    case Action::GET_GUILD_USERS:
      return "/v2/guild/members";
    case Action::SEARCH_PLAYERS:
      return "/v2/guild/user/search";
    case Action::RECOMMONDED_PLAYERS:
      return "/v2/guild/user/list";
    case Action::SEND_OUTLINE_MSG:
      return "/v2/guild/message/send";
    case Action::GET_OUTLINE_MSG:
      return "/v2/guild/message/list";
    case Action::GET_VALID_OUTLINE_MSG:
      return "/v2/guild/message/validList";
    // One path serves accepting, rejecting and deleting; the action number in the request tells
    // them apart.
    case Action::HANDLE_OUTLINE_MSG:
      return "/v2/guild/message/handle";
    case Action::HANDLELIST_OUTLINE_MSG:
      return "/v2/guild/message/handleList";
    case Action::SEND_SYSTEM_MSG:
      return "/v2/guild/message/system";
  }
  // Reached only by a number cast to Action that matches no enumerator. The view is empty, so
  // GetUrlAction returns the base address unchanged.
  return {};
}

}  // namespace ladle::club_client
