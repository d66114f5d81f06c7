/*
 * Writes players' details and looks up players and clubs, one function to a request. The two that
 * write call Register first, as their UPDATE would otherwise match no row for a new player. The
 * searches and recommendations turn their request into a Page, whose size and offset bound the
 * query; RankGuilds works out its own slice from a first and a last index.
 */
#include "club_server/service/directory.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ladle::club_server {
namespace {

constexpr std::int64_t kLargestPage = 200;
constexpr std::uint32_t kPrivate = Number(club_client::GuildJoinModle::Private);

struct Page {
  // Pages count from 1, and an index below that is taken as 1. Index 3 with 50 a page skips 100
  // rows; index 2 with 500 asked for gives up to 200 rows after skipping 200, since the offset
  // uses the capped size.
  explicit Page(const auto& request)
      : size(std::min<std::int64_t>(request.number(), kLargestPage)),
        offset((std::max<std::int64_t>(request.index(), 1) - 1) * size) {}

  // Must stay declared before offset: members are initialised in this order, and offset is
  // computed from size.
  std::int64_t size;
  std::int64_t offset;
};

void Register(World& world, const std::string& userId) {
  Require(!userId.empty(), Status::BadRequest, "the player has no id");
  // A player already on record is left as they are.
  world.sql.Execute("INSERT OR IGNORE INTO players (id) VALUES (?)", userId);
}

}  // namespace

void SyncUser(World& world, const wire::GuildSyncUserInfoRequest& request) {
  Register(world, request.user_id());
  // The score is not part of a sync and keeps its value.
  world.sql.Execute("UPDATE players SET name = ?, icon = ?, geo = ?, profile = ?, level = ? WHERE id = ?",
                    request.name(), request.icon(), request.geo(), request.extended_info(), request.level(),
                    request.user_id());
}

void ModifyUser(World& world, const wire::GuildModifyUserRequest& request) {
  Register(world, request.user_id());
  // As in the client, a level or a score of 0 leaves the one that there is.
  world.sql.Execute(
      "UPDATE players SET profile = ?1, level = IIF(?2 > 0, ?2, level), score = IIF(?3 > 0, ?3, score) WHERE "
      "id = ?4",
      request.extended_info(), request.level(), request.score(), request.user_id());
}

wire::Player GetUser(World& world, const wire::GuildGetUserInfoRequest& request) {
  return world.Player(request.user_id());
}

wire::GuildSearchUserResponse SearchUsers(World& world, const wire::GuildSearchUserRequest& request) {
  const Page page(request);
  wire::GuildSearchUserResponse response;
  // instr looks for the keyword as plain text, so % and _ are no wildcards. Ordering by rowid
  // gives successive pages one common order.
  Fill(response.mutable_user(),
       world.Players("id = ?1 OR instr(lower(name), lower(?1)) ORDER BY rowid LIMIT ?2 OFFSET ?3",
                     request.keyword(), page.size, page.offset));
  return response;
}

wire::GuildGetRecommondedUsersResponse RecommendUsers(World& world,
                                                      const wire::GuildGetRecommondedUsersRequest& request) {
  const Page page(request);
  wire::GuildGetRecommondedUsersResponse response;
  Fill(response.mutable_userinfo(), world.Players("guild = '' AND level >= ? ORDER BY rowid LIMIT ? OFFSET ?",
                                                  request.level(), page.size, page.offset));
  return response;
}

wire::GuildInfo GetGuild(World& world, const wire::GuildGetInfoRequest& request) {
  return world.Guild(request.guild_id());
}

wire::GuildGetMembersResponse GetMembers(World& world, const wire::GuildGetMembersRequest& request) {
  wire::GuildGetMembersResponse response;
  Fill(response.mutable_member(), world.Members(world.Guild(request.guild_id()).id()));
  return response;
}

wire::GuildSearchGuildResponse SearchGuilds(World& world, const wire::GuildSearchGuildRequest& request) {
  const Page page(request);
  wire::GuildSearchGuildResponse response;
  Fill(response.mutable_guild(),
       world.Guilds(
           "id = ?1 OR (type != ?2 AND instr(lower(name), lower(?1))) ORDER BY number LIMIT ?3 OFFSET ?4",
           request.keyword(), kPrivate, page.size, page.offset));
  return response;
}

wire::GuildGetRecommondedGuildsResponse RecommendGuilds(
    World& world, const wire::GuildGetRecommondedGuildsRequest& request) {
  const Page page(request);
  wire::GuildGetRecommondedGuildsResponse response;
  Fill(response.mutable_guildinfo(), world.Guilds("type != ? AND level <= ? ORDER BY number LIMIT ? OFFSET ?",
                                                  kPrivate, request.level(), page.size, page.offset));
  return response;
}

wire::GuildRankingResp RankGuilds(World& world, const wire::GuildRankingReq& request) {
  const std::int64_t first = std::max<std::int64_t>(request.start_index(), 0);
  wire::GuildRankingResp response;
  if (request.end_index() < first) return response;
  // Both ends count, so 10 to 19 is 9 + 1 = 10 clubs. The cap comes before the 1 is added: 0 to
  // 1000 gives 199 + 1 = 200, and a huge end cannot overflow.
  const std::int64_t size = std::min(request.end_index() - first, kLargestPage - 1) + 1;
  // An empty geo ranks all clubs. Equal scores go by number, so that ties have a settled order
  // from one slice to the next.
  Fill(response.mutable_list(),
       world.Guilds("?1 = '' OR lower(geo) = lower(?1) ORDER BY score DESC, number LIMIT ?2 OFFSET ?3",
                    request.geo(), size, first));
  return response;
}

}  // namespace ladle::club_server
