/*
 * Computes the current season from the clock alone and keeps contributions, reward claims and
 * ranking seats in tables keyed by activity. A season is not stored anywhere: its number is the
 * time divided by its length, so changing seasonSeconds renumbers them all and parts old rows from
 * their seasons. Writes lean on the tables' UNIQUE constraints, replacing a contribution but
 * ignoring a repeated claim or seat.
 */
#include "club_server/service/seasons.h"

#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace ladle::club_server {
namespace {

// Far above what can be donated, and low enough that no club's sum overflows.
constexpr std::uint64_t kLargestContribution = 1'000'000'000'000;
constexpr int kRoomSize = 50;

std::int64_t CurrentFlag(const World& world) {
  return world.options.clock() / net::kMillisecondsPerSecond / world.options.seasonSeconds;
}

}  // namespace

wire::GetSeasonFlagResp GetSeasonFlag(World& world, const wire::GetSeasonFlagReq&) {
  const std::int64_t flag = CurrentFlag(world);
  wire::GetSeasonFlagResp response;
  response.set_flag(static_cast<std::uint32_t>(flag));
  // Both times are in seconds, unlike the clock. With seasons of 100 s and the clock at 250 s, the
  // flag is 2 and the season runs from 200 to 300, where the next one starts.
  response.set_start_time(flag * world.options.seasonSeconds);
  response.set_end_time((flag + 1) * world.options.seasonSeconds);
  return response;
}

void CommitContribute(World& world, const wire::CommitContributeReq& request) {
  world.Member(request.uid(), request.gid());
  // The bound is checked before the cast below, so the signed number that is stored can't turn out
  // negative.
  Require(request.contribute() <= kLargestContribution, Status::BadRequest,
          "the contribution is out of range");
  // A total sent just after the season has turned is refused rather than counted for the new one.
  Require(request.flag() == CurrentFlag(world), Status::Conflict, "that is not the current season");
  // The total replaces the earlier one and is not added to it: 40 and then 60 leaves 60. Replacing
  // deletes the old row and inserts a new one at the end of the rowid order, on which
  // FetchSeasonGuild relies.
  world.sql.Execute("INSERT OR REPLACE INTO contributions VALUES (?, ?, ?, ?, ?, ?, ?)",
                    request.activity_id(), request.flag(), request.gid(), request.uid(),
                    static_cast<std::int64_t>(request.contribute()), request.user_extents(),
                    request.guild_extents());
}

wire::FetchSeasonGuildInfoResp FetchSeasonGuild(World& world, const wire::FetchSeasonGuildInfoReq& request) {
  wire::FetchSeasonGuildInfoResp response;
  auto& rows = world.sql.Query(
      "SELECT * FROM contributions WHERE activity = ? AND flag = ? AND guild = ? ORDER BY rowid",
      request.activity_id(), request.flag(), world.Guild(request.gid()).id());
  // Totals add up, while guild_extents is overwritten by each row, so the text committed last is
  // the one that stays. Without any rows the answer is 0 and an empty text.
  while (rows.executeStep()) {
    response.set_contribute(response.contribute() + rows.getColumn("total").getInt64());
    response.set_guild_extents(rows.getColumn("guild_extents").getString());
  }
  return response;
}

wire::FetchSeasonMemberResp FetchSeasonMembers(World& world, const wire::FetchSeasonMemberReq& request) {
  wire::FetchSeasonMemberResp response;
  // The left join keeps members who have given nothing: their NULL total sorts last and reads as
  // 0. Matching the guild as well leaves out what a member gave to an earlier club in the same
  // season.
  auto& rows = world.sql.Query(
      "SELECT id, total, user_extents FROM players LEFT JOIN contributions AS given "
      "ON activity = ? AND flag = ? AND given.guild = players.guild AND player = id "
      "WHERE players.guild = ? ORDER BY total DESC, joined",
      request.activity_id(), request.flag(), world.Guild(request.gid()).id());
  while (rows.executeStep()) {
    wire::SeasonPlayerInfo& member = *response.add_list();
    member.set_uid(rows.getColumn("id").getString());
    member.set_contribute(rows.getColumn("total").getInt64());
    member.set_user_extents(rows.getColumn("user_extents").getString());
  }
  return response;
}

void ClaimRewards(World& world, const wire::SeasonClaimReq& request) {
  // Only checks that the player exists. The result is not needed.
  world.Player(request.uid());
  const auto claim = [&](const std::string& reward) {
    world.sql.Execute("INSERT OR IGNORE INTO claims VALUES (?, ?, ?, ?)", request.activity_id(),
                      request.season_flag(), request.uid(), reward);
  };
  if (!request.reward_id().empty()) claim(request.reward_id());
  for (const std::string& reward : request.reward_id_list()) claim(reward);
}

wire::SeasonClaimRecordResp ListClaims(World& world, const wire::SeasonClaimRecordReq& request) {
  wire::SeasonClaimRecordResp response;
  auto& rows = world.sql.Query(
      "SELECT reward FROM claims WHERE activity = ? AND flag = ? AND player = ? ORDER BY rowid",
      request.activity_id(), request.season_flag(), request.uid());
  while (rows.executeStep()) response.add_reward_id_list(rows.getColumn("reward").getString());
  return response;
}

ranking_wire::JoinActivityResp JoinActivity(World& world, const ranking_wire::JoinActivityReqV2& request) {
  Require(!request.user_id().empty() && !request.activity_id().empty(), Status::BadRequest,
          "a player and an activity are needed");
  // The count is taken before the new seat is added, and the division drops the rest: 0 to 49
  // seats give room 1, the 50th seat taken makes the next player's room 2. A player who already
  // has a seat keeps it, because the insert is ignored.
  world.sql.Execute(
      "INSERT OR IGNORE INTO seats SELECT ?1, ?2, COUNT(*) / ?3 + 1 FROM seats WHERE activity = ?1",
      request.activity_id(), request.user_id(), kRoomSize);
  // Read back rather than computed, since the insert may have been ignored. There is at most one
  // such row.
  auto& seat = world.sql.Query("SELECT room FROM seats WHERE activity = ? AND player = ?",
                               request.activity_id(), request.user_id());
  ranking_wire::JoinActivityResp response;
  while (seat.executeStep()) {
    response.set_room_id(fmt::format("{}-{}", request.activity_id(), seat.getColumn("room").getInt()));
  }
  return response;
}

}  // namespace ladle::club_server
