// Club seasons, which follow each other without a gap and are numbered from 1970, and ranking rooms.
#pragma once

#include "club_client/protocol/ActivityGuild.pb.h"
#include "club_server/service/world.h"
#include "ranking_client/rankinglist.pb.h"

namespace ladle::club_server {

namespace ranking_wire = com::quillmark::rankinglist::r;

wire::GetSeasonFlagResp GetSeasonFlag(World& world, const wire::GetSeasonFlagReq& request);
// Sets a member's total for the current season.
void CommitContribute(World& world, const wire::CommitContributeReq& request);
// The club keeps what was given by those who have since left.
wire::FetchSeasonGuildInfoResp FetchSeasonGuild(World& world, const wire::FetchSeasonGuildInfoReq& request);
wire::FetchSeasonMemberResp FetchSeasonMembers(World& world, const wire::FetchSeasonMemberReq& request);
// Claims belong to the player, whatever the club, and making one twice changes nothing.
void ClaimRewards(World& world, const wire::SeasonClaimReq& request);
wire::SeasonClaimRecordResp ListClaims(World& world, const wire::SeasonClaimRecordReq& request);

// Rooms fill in turn, and a player who joins again gets the same one.
ranking_wire::JoinActivityResp JoinActivity(World& world, const ranking_wire::JoinActivityReqV2& request);

}  // namespace ladle::club_server
