// The requests that keep a player's record, and that look players and clubs up.
#pragma once

#include "club_server/service/world.h"

namespace ladle::club_server {

// Both make the record if there is none.
void SyncUser(World& world, const wire::GuildSyncUserInfoRequest& request);
void ModifyUser(World& world, const wire::GuildModifyUserRequest& request);

wire::Player GetUser(World& world, const wire::GuildGetUserInfoRequest& request);
// By id, or by part of the name.
wire::GuildSearchUserResponse SearchUsers(World& world, const wire::GuildSearchUserRequest& request);
// Those who have no club and meet the level.
wire::GuildGetRecommondedUsersResponse RecommendUsers(World& world,
                                                      const wire::GuildGetRecommondedUsersRequest& request);

wire::GuildInfo GetGuild(World& world, const wire::GuildGetInfoRequest& request);
wire::GuildGetMembersResponse GetMembers(World& world, const wire::GuildGetMembersRequest& request);
// By id, or, unless the club is private, by part of the name.
wire::GuildSearchGuildResponse SearchGuilds(World& world, const wire::GuildSearchGuildRequest& request);
// Those that are not private and that take the player's level, oldest first.
wire::GuildGetRecommondedGuildsResponse RecommendGuilds(
    World& world, const wire::GuildGetRecommondedGuildsRequest& request);
// By the sum of the members' scores, whatever the ranking's id. The slice includes both its ends.
wire::GuildRankingResp RankGuilds(World& world, const wire::GuildRankingReq& request);

}  // namespace ladle::club_server
