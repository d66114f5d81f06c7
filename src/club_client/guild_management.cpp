// GuildHandler: running a club.
#include <utility>

#include "club_client/api/request_helper_web.h"
#include "club_client/checks.h"
#include "club_client/guild_handler.h"
#include "club_client/protocol/GuildKickoutRequest.pb.h"

namespace ladle::club_client {
namespace {

// This text goes with code 104, ahead of the login and club checks in both CreateGuild and
// UpdateGuildInfo.
constexpr const char* kInvalidSettings = "guildName or joinModle is invalid!";
constexpr const char* kCannotKickPresident = "the user is president, can not kickout!";
// A creation time below this is not a time.
constexpr std::uint64_t kEarliestCtime = 1000;

// The mode is checked by number, since an enum variable can hold a value that no enumerator has.
// IsJoinModle takes 1 to 4, so a joinModle of 0 or 5 is refused, and so is an empty guildName.
bool IsValid(const GuildSettings& settings) {
  return !settings.guildName.empty() && IsJoinModle(Number(settings.joinModle));
}

// Both requests and the club record name these fields alike.
void CopySettings(const GuildSettings& settings, auto& target) {
  target.set_name(settings.guildName);
  target.set_badge(settings.guildBadge);
  target.set_description(settings.description);
  target.set_type(Number(settings.joinModle));
  // This is the lowest level a player may have to enter; JoinOrApply and Invitation2JoinGuild
  // compare against it.
  target.set_level(settings.minLevel);
}

}  // namespace

// Nothing in player_ changes until the service has confirmed the club. The local record is then
// built from the settings that were sent, and the reply adds only the id and the creation time.
void GuildHandler::CreateGuild(const GuildSettings& settings, DVCommonCallBack callback) {
  if (!IsValid(settings)) return Refuse(callback, 104, kInvalidSettings);
  if (player_.userId.empty()) return Refuse(callback, 204, kLoginFirst);
  if (player_.myGuild) return Refuse(callback, 304, "current user has join a guild!");

  wire::GuildCreateRequest request;
  request.set_user_id(player_.userId);
  request.set_geo(settings.geo);
  CopySettings(settings, request);
  // The settings are copied into the closure because the caller's reference may be gone when the
  // answer comes. The user id is copied too, so the owner is the player who asked, even if
  // player_.userId has changed since.
  const Callback<wire::GuildCreateResponse> onCreated = [=, this, owner = player_.userId](
                                                            const Result& result, const auto& created) {
    if (!result) return Answer(callback, result);
    // A successful reply can still lack an id. Testing it before emplace keeps a club with an
    // empty id out of player_.myGuild.
    if (created->guild_id().empty()) return Refuse(callback, 104, "Server error");
    wire::GuildInfo& guild = player_.myGuild.emplace();
    CopySettings(settings, guild);
    guild.set_id(created->guild_id());
    guild.set_owner_id(owner);
    guild.set_count(1);
    // A ctime of 0, which protobuf gives for an unset number, is below 1000 and is replaced by the
    // client's clock; 1000 itself would be kept.
    guild.set_ctime(created->ctime() >= kEarliestCtime ? created->ctime() : context_.clock());
    player_.joinTime = guild.ctime();
    player_.myGuildRole = PlayerRole::GUILD_PRESIDENT;
    Answer(callback, result);
  };
  api_.Fetch<wire::GuildCreateResponse>(Action::CREATE_GUILD, std::move(request), onCreated);
}

// CopySettings overwrites all five fields in the request and, after success, in the local record.
// A caller who wants to change only the badge must therefore fill in the present name,
// description, mode and level as well.
void GuildHandler::UpdateGuildInfo(const GuildSettings& settings, DVCommonCallBack callback) {
  if (!IsValid(settings)) return Refuse(callback, 104, kInvalidSettings);
  if (player_.userId.empty()) return Refuse(callback, 204, kLoginFirst);
  if (!player_.myGuild) return Refuse(callback, 304, kNotInitialised);
  if (!IsManager()) return Refuse(callback, 504, "Current user is not the manager!");

  wire::GuildModifyRequest request;
  request.set_user_id(player_.userId);
  request.set_guild_id(GetMyGuildId());
  request.set_geo(settings.geo);
  CopySettings(settings, request);
  api_.Send(
      Action::MODIFY_GUILD, std::move(request),
      OnSuccess([this, settings] { CopySettings(settings, player_.EditGuild()); }, std::move(callback)));
}

void GuildHandler::AddGuildManager(const wire::Player& player, DVCommonCallBack callback) {
  SetPlayerRole(player, PlayerRole::GUILD_MANAGER, std::move(callback));
}

void GuildHandler::DelGuildManager(const wire::Player& player, DVCommonCallBack callback) {
  SetPlayerRole(player, PlayerRole::GUILD_MEMBER, std::move(callback));
}

// Promotion and demotion differ only in the role passed in. Success changes nothing in player_, so
// a member list the caller holds keeps the old role until it is fetched again.
void GuildHandler::SetPlayerRole(const wire::Player& player, PlayerRole role, DVCommonCallBack callback) {
  if (player.user_id().empty()) return Refuse(callback, 104, "player is empty!");
  if (!player_.myGuild || !IsPresident()) {
    return Refuse(callback, 204, "current user have no power, guild is null or is not the president!");
  }
  // The club is read from the record passed in, so that record must have its guild_id filled.
  if (player.guild_id() != GetMyGuildId())
    return Refuse(callback, 304, "no power, you are not a same guile!");
  if (player.user_id() == player_.userId) return Refuse(callback, 504, "can not set for your self!");
  // Role 2 stops here. A number that names no role, such as 0, is read as NO_GUILD and goes on to
  // the request.
  if (GetPlayerRole(player.role()) == PlayerRole::GUILD_PRESIDENT) {
    const bool promoting = role == PlayerRole::GUILD_MANAGER;
    return Refuse(callback, 604,
                  promoting ? "the play is the guild president!" : "the player is the guild president!");
  }

  wire::GuildModifyUserRoleRequest request;
  request.set_guild_id(GetMyGuildId());
  request.set_from_id(player_.userId);
  request.set_to_id(player.user_id());
  request.set_role(Number(role));
  api_.Send(Action::MODIFY_USER_ROLE, std::move(request), std::move(callback));
}

void GuildHandler::TransferGuild(const wire::Player& player, DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (!player_.myGuild) return Refuse(callback, 204, kNotInitialised);
  if (!OwnsGuild()) return Refuse(callback, 304, "current user is not the president of the guild!");
  if (player.user_id().empty()) return Refuse(callback, 504, "player is null!");

  wire::GuildTransferRequest request;
  request.set_guild_id(GetMyGuildId());
  request.set_from(player_.userId);
  request.set_to(player.user_id());
  // The successor's id is copied because `player` may not outlive this call: QuitGuild passes an
  // element of a fetched list.
  const auto stepDown = [this, successor = player.user_id()] {
    player_.myGuildRole = PlayerRole::GUILD_MEMBER;
    // The owner id must move together with the role, since KickoutFromGuild compares against it to
    // protect the president.
    player_.EditGuild().set_owner_id(successor);
  };
  api_.Send(Action::TRANSFER_GUILD, std::move(request), OnSuccess(stepDown, std::move(callback)));
}

void GuildHandler::KickoutFromGuild(const wire::Player& player, DVCommonCallBack callback) {
  const PlayerRole role = GetPlayerRole(player.role());
  if (player.user_id().empty()) return Refuse(callback, 104, "player is null!");
  if (!player_.myGuild) return Refuse(callback, 204, kNotInitialised);
  if (!IsManager()) return Refuse(callback, 304, "current user is not the manager!");
  // The president is recognised in two ways: here by the owner id in the local record, and further
  // down by the role in the record passed in. Either one is enough to refuse.
  if (player.user_id() == player_.myGuild->owner_id()) return Refuse(callback, 504, kCannotKickPresident);
  // Only a president may remove a manager. For a target of role 3, another manager gets 604; for a
  // target of role 4, both pass.
  if (role == PlayerRole::GUILD_MANAGER && !IsPresident())
    return Refuse(callback, 604, "current user no power!");
  if (role == PlayerRole::GUILD_PRESIDENT) return Refuse(callback, 504, kCannotKickPresident);

  wire::GuildKickoutRequest request;
  request.set_guild_id(GetMyGuildId());
  request.set_from_id(player_.userId);
  request.set_to_id(player.user_id());
  api_.Send(Action::KICKOUT_GUILD, std::move(request), std::move(callback));
}

// QuitGuild also ends here when a president has nobody to hand the club to.
void GuildHandler::DismissGuild(DVCommonCallBack callback) {
  // The codes have no meaning across methods: 204 is a missing club here and a missing login in
  // CreateGuild.
  if (!player_.myGuild) return Refuse(callback, 204, kNotInitialised);
  if (!OwnsGuild()) return Refuse(callback, 104, "current user is not president of guild!");

  wire::GuildDismissRequest request;
  request.set_user_id(player_.userId);
  request.set_guild_id(GetMyGuildId());
  api_.Send(Action::DISMISS_GUILD, std::move(request),
            OnSuccess([this] { QuitGuildInfo(); }, std::move(callback)));
}

}  // namespace ladle::club_client
