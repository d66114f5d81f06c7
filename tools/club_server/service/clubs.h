// The requests that found a club, change it, or change who is in it.
#pragma once

#include <string>

#include "club_client/protocol/GuildKickoutRequest.pb.h"
#include "club_server/service/world.h"

namespace ladle::club_server {

wire::GuildCreateResponse CreateGuild(World& world, const wire::GuildCreateRequest& request);
void ModifyGuild(World& world, const wire::GuildModifyRequest& request);
void JoinGuild(World& world, const wire::GuildJoinRequest& request);
void QuitGuild(World& world, const wire::GuildQuitRequest& request);
void KickoutFromGuild(World& world, const wire::GuildKickoutRequest& request);
void ModifyUserRole(World& world, const wire::GuildModifyUserRoleRequest& request);
void TransferGuild(World& world, const wire::GuildTransferRequest& request);
void DismissGuild(World& world, const wire::GuildDismissRequest& request);

// Refuses unless the player has no club and meets this one's level.
void RequireEligible(const wire::Player& player, const wire::GuildInfo& guild);
// Makes an eligible player a member, if there is room.
void Admit(World& world, const std::string& userId, const std::string& guildId);

}  // namespace ladle::club_server
