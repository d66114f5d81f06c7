// GuildHandler: finding clubs and players.
#include <algorithm>
#include <utility>

#include "club_client/api/request_helper_web.h"
#include "club_client/checks.h"
#include "club_client/guild_handler.h"

namespace ladle::club_client {
namespace {

constexpr int kDefaultPageSize = 50;
constexpr const char* kNoKeyword = "keyword is null!";

// Paged(0, 0) asks for page 1 with 50 entries, and Paged(3, 20) stays as given. A large number is
// not capped. Request cannot be deduced from the arguments, so each caller names it.
template <class Request>
Request Paged(int index, int number) {
  Request request;
  request.set_index(std::max(index, 1));
  request.set_number(number > 0 ? number : kDefaultPageSize);
  return request;
}

}  // namespace

// Needs no signed-in player and leaves the state alone. StartGuildInit loads the player's own club
// through it and stores the answer itself.
void GuildHandler::GetGuildInfo(const std::string& guildId, DVGuildCallBack callback) {
  if (guildId.empty()) return Refuse(callback, 104, "guildId is empty!");
  wire::GuildGetInfoRequest request;
  request.set_guild_id(guildId);
  api_.Fetch<wire::GuildInfo>(Action::GET_GUILD_INFO, std::move(request), std::move(callback));
}

// The level sent is the remembered one, which is 0 until StartGuildInit or an update sets it. The
// lambda takes the clubs out of the response, so that the callback gets a plain list.
void GuildHandler::GetRecommondedGuilds(int index, int number, DVGuildListCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  auto request = Paged<wire::GuildGetRecommondedGuildsRequest>(index, number);
  request.set_user_id(player_.userId);
  request.set_level(player_.myLevel);
  api_.Fetch<wire::GuildGetRecommondedGuildsResponse>(
      Action::RECOMMONDED_GUILDS, std::move(request), std::move(callback),
      [](const auto& found) { return ToList(found.guildinfo()); });
}

// Sign-in is checked first, so an empty keyword without a player answers 104, not 204.
void GuildHandler::SearchGuilds(const std::string& keyword, int index, int number,
                                DVGuildListCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (keyword.empty()) return Refuse(callback, 204, kNoKeyword);
  auto request = Paged<wire::GuildSearchGuildRequest>(index, number);
  request.set_user_id(player_.userId);
  request.set_keyword(keyword);
  api_.Fetch<wire::GuildSearchGuildResponse>(Action::SEARCH_GUILDS, std::move(request), std::move(callback),
                                             [](const auto& found) { return ToList(found.guild()); });
}

// Only the ranking's id is checked. The range does not go through Paged, so neither its lower
// limit nor its default applies.
void GuildHandler::GetRankingSorce(const std::string& rankingId, int startIndex, int endIndex,
                                   const std::string& geo, DVRankingListCallBack callback) {
  if (rankingId.empty()) return Refuse(callback, 104, "ranking_id is null!");
  wire::GuildRankingReq request;
  request.set_ranking_id(rankingId);
  request.set_start_index(startIndex);
  // The cast wraps a negative end: -1 becomes 4294967295.
  request.set_end_index(static_cast<std::uint32_t>(endIndex));
  request.set_geo(geo);
  // Logs the clubs on the way to the list. Of the client's state it reads only the log, which any
  // thread may use.
  const auto list = [this](const wire::GuildRankingResp& found) {
    for (const wire::GuildInfo& guild : found.list())
      context_.log.D("name:{} score:{}", guild.name(), guild.score());
    return ToList(found.list());
  };
  api_.Fetch<wire::GuildRankingResp>(Action::GUILD_RANKING, std::move(request), std::move(callback), list);
}

// Takes any player's id, not just the signed-in one. StartGuildInit builds on it and copies what
// it needs from the record.
void GuildHandler::GetPlayerInfo(const std::string& userId, DVPlayerInfoCallBack callback) {
  if (userId.empty()) return Refuse(callback, 204, "userId is null!");
  wire::GuildGetUserInfoRequest request;
  request.set_user_id(userId);
  api_.Fetch<wire::Player>(Action::GET_USER_INFO, std::move(request), std::move(callback));
}

// Nothing is refused here: without a loaded club the request goes out with an empty club id and
// level 0.
void GuildHandler::GetRecommondedPlayers(int index, int number, DVPlayerListCallBack callback) {
  auto request = Paged<wire::GuildGetRecommondedUsersRequest>(index, number);
  request.set_guild_id(GetMyGuildId());
  request.set_level(player_.myGuild ? player_.myGuild->level() : 0);
  api_.Fetch<wire::GuildGetRecommondedUsersResponse>(
      Action::RECOMMONDED_PLAYERS, std::move(request), std::move(callback),
      [](const auto& found) { return ToList(found.userinfo()); });
}

void GuildHandler::SearchPlayers(const std::string& keyword, int index, int number,
                                 DVPlayerListCallBack callback) {
  if (keyword.empty()) return Refuse(callback, 204, kNoKeyword);
  auto request = Paged<wire::GuildSearchUserRequest>(index, number);
  // A player without a loaded club is sent as "0" here, where GetRecommondedPlayers sends an empty
  // id.
  request.set_guild_id(player_.myGuild ? GetMyGuildId() : "0");
  request.set_keyword(keyword);
  api_.Fetch<wire::GuildSearchUserResponse>(Action::SEARCH_PLAYERS, std::move(request), std::move(callback),
                                            [](const auto& found) { return ToList(found.user()); });
}

// Any club's id will do. Only the empty one is dealt with here, and the api part does the rest.
void GuildHandler::GetAllMembersWithGuild(const std::string& guildId, DVPlayerListCallBack callback) {
  if (guildId.empty()) return Refuse(callback, 204, "guildId is null!");
  api_.GetAllMembersWithGuild(guildId, std::move(callback));
}

}  // namespace ladle::club_client
