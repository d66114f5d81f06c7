/*
 * Founds and changes clubs and moves players in and out of them. Membership is kept in the guild,
 * role and joined columns of the player's own row, which Seat and Unseat write together. Handlers
 * check the request and the sender's role before their first write, so a refusal comes before
 * anything has changed. Admit serves both direct joins and accepted messages.
 */
#include "club_server/service/clubs.h"

#include <cstdint>

#include "base/json.h"
#include "club_client/records/dv_message.h"

namespace ladle::club_server {
namespace {

void RequireSettings(const auto& request) {
  Require(!request.name().empty() && club_client::IsJoinModle(request.type()), Status::BadRequest,
          "a club needs a name and a join mode");
}

void RequireNoClub(const wire::Player& player) {
  Require(player.guild_id().empty(), Status::Conflict, "the player has a club");
}

void SetRole(World& world, const std::string& userId, PlayerRole role) {
  world.sql.Execute("UPDATE players SET role = ? WHERE id = ?", Number(role), userId);
}

void Seat(World& world, const std::string& userId, const std::string& guildId, PlayerRole role) {
  world.sql.Execute("UPDATE players SET guild = ?, role = ?, joined = ? WHERE id = ?", guildId, Number(role),
                    world.options.clock(), userId);
  // Joining settles the player's own applications (fid) and the invitations sent to them (tid),
  // whichever club these name, since a player has one club at most. This also closes the message
  // whose acceptance led here.
  world.sql.Execute(
      "UPDATE messages SET handled = TRUE WHERE (type = ?2 AND fid = ?1) OR (type = ?3 AND tid = ?1)", userId,
      Number(MessageType::APPLY_GUILD), Number(MessageType::INVITATION));
}

void Unseat(World& world, const std::string& userId) {
  world.sql.Execute("UPDATE players SET guild = '', role = ?, joined = 0 WHERE id = ?",
                    Number(PlayerRole::NO_GUILD), userId);
}

// Stores a note about `subject`, and sends it to those who are members at this moment.
void Announce(World& world, const std::string& guildId, ClubEvent event, const wire::Player& subject) {
  const club_client::DVSystemMessage note(
      subject.user_id(), static_cast<int>(event), subject.user_name(),
      base::Json::Object().Set("userName", subject.user_name()).ToString());
  wire::Message message;
  message.set_mid(note.messageid);
  message.set_fid(subject.user_id());
  message.set_tid(guildId);
  message.set_guild_id(guildId);
  message.set_type(Number(MessageType::SYSTEM));
  message.set_content(note.content);
  world.Store(message);
  // Members are read here, so the caller's order counts: Admit seats first and the newcomer is
  // told, QuitGuild unseats first and the leaver is not, while removal and dismissal announce
  // before unseating.
  for (const wire::Player& member : world.Members(guildId))
    world.Push(member.user_id(), PackageType::System, message);
}

}  // namespace

wire::GuildCreateResponse CreateGuild(World& world, const wire::GuildCreateRequest& request) {
  RequireSettings(request);
  RequireNoClub(world.Player(request.user_id()));
  const std::int64_t now = world.options.clock();
  world.sql.Execute(
      "INSERT INTO guilds (name, badge, description, geo, type, level, ctime) VALUES (?, ?, ?, ?, ?, ?, ?)",
      request.name(), request.badge(), request.description(), request.geo(), request.type(), request.level(),
      now);

  wire::GuildCreateResponse response;
  // The insert names no id, so it is read back from the new row. last_insert_rowid() follows the
  // connection's latest insert, so no other insert may come between the two.
  response.set_guild_id(
      world.db.execAndGet("SELECT id FROM guilds WHERE number = last_insert_rowid()").getString());
  response.set_ctime(now);
  Seat(world, request.user_id(), response.guild_id(), PlayerRole::GUILD_PRESIDENT);
  return response;
}

void ModifyGuild(World& world, const wire::GuildModifyRequest& request) {
  RequireSettings(request);
  world.Manager(request.user_id(), request.guild_id());
  // All six fields are overwritten, so the request must carry the unchanged ones as well.
  world.sql.Execute(
      "UPDATE guilds SET name = ?, badge = ?, description = ?, geo = ?, type = ?, level = ? WHERE id = ?",
      request.name(), request.badge(), request.description(), request.geo(), request.type(), request.level(),
      request.guild_id());
}

void JoinGuild(World& world, const wire::GuildJoinRequest& request) {
  Require(club_client::JoinsAtOnce(world.Guild(request.guild_id()).type()), Status::Forbidden,
          "the club takes applications only");
  Admit(world, request.user_id(), request.guild_id());
}

void QuitGuild(World& world, const wire::GuildQuitRequest& request) {
  const wire::Player player = world.Member(request.user_id(), request.guild_id());
  // Leaving would strand the club without a president. After TransferGuild the former one is an
  // ordinary member and can quit.
  Require(GetPlayerRole(player.role()) != PlayerRole::GUILD_PRESIDENT, Status::Conflict,
          "the president must hand the club over first");
  Unseat(world, player.user_id());
  Announce(world, request.guild_id(), ClubEvent::Left, player);
}

void KickoutFromGuild(World& world, const wire::GuildKickoutRequest& request) {
  // The ranks are compared strictly below, so a manager can remove neither an equal nor
  // themselves.
  const wire::Player manager = world.Manager(request.from_id(), request.guild_id());
  const wire::Player member = world.Member(request.to_id(), request.guild_id());
  // The higher role has the lower number.
  Require(manager.role() < member.role(), Status::Forbidden, "only a member of lower rank can be removed");
  // Announced first, so that the removed player hears of it too.
  Announce(world, request.guild_id(), ClubEvent::Removed, member);
  Unseat(world, member.user_id());
}

void ModifyUserRole(World& world, const wire::GuildModifyUserRoleRequest& request) {
  const PlayerRole role = GetPlayerRole(request.role());
  Require(role == PlayerRole::GUILD_MANAGER || role == PlayerRole::GUILD_MEMBER, Status::BadRequest,
          "that role cannot be given");
  world.President(request.from_id(), request.guild_id());
  world.Member(request.to_id(), request.guild_id());
  // A president who took a lower role would leave nobody able to hand the club over or dismiss it.
  Require(request.to_id() != request.from_id(), Status::Conflict, "a club needs its president");
  SetRole(world, request.to_id(), role);
}

void TransferGuild(World& world, const wire::GuildTransferRequest& request) {
  world.President(request.from(), request.guild_id());
  world.Member(request.to(), request.guild_id());
  Require(request.to() != request.from(), Status::Conflict, "the player is the president already");
  SetRole(world, request.from(), PlayerRole::GUILD_MEMBER);
  SetRole(world, request.to(), PlayerRole::GUILD_PRESIDENT);
}

void DismissGuild(World& world, const wire::GuildDismissRequest& request) {
  // The president check is an argument, so it is done before anything is announced. The note goes
  // out while there are still members to get it.
  Announce(world, request.guild_id(), ClubEvent::Dismissed,
           world.President(request.user_id(), request.guild_id()));
  for (const wire::Player& member : world.Members(request.guild_id())) Unseat(world, member.user_id());
  // Otherwise players would keep open invitations to a club that is gone.
  world.sql.Execute("UPDATE messages SET handled = TRUE WHERE guild = ? AND type = ?", request.guild_id(),
                    Number(MessageType::INVITATION));
  world.sql.Execute("DELETE FROM guilds WHERE id = ?", request.guild_id());
}

void RequireEligible(const wire::Player& player, const wire::GuildInfo& guild) {
  RequireNoClub(player);
  // A level equal to the club's is enough: a club of level 5 takes 5 and refuses 4.
  Require(player.level() >= guild.level(), Status::Forbidden, "the player's level is too low");
}

void Admit(World& world, const std::string& userId, const std::string& guildId) {
  // Eligibility is checked here even if it was when an application or invitation was sent, as the
  // player or the club may have changed since.
  const wire::Player player = world.Player(userId);
  const wire::GuildInfo guild = world.Guild(guildId);
  RequireEligible(player, guild);
  // The count is without the newcomer: at a limit of 10, a count of 9 lets the tenth in and a
  // count of 10 refuses.
  Require(static_cast<int>(guild.count()) < world.options.memberLimit, Status::Conflict, "the club is full");
  Seat(world, userId, guildId, PlayerRole::GUILD_MEMBER);
  Announce(world, guildId, ClubEvent::Joined, player);
}

}  // namespace ladle::club_server
