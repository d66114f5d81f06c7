// GuildHandler: joining and leaving.
#include <utility>

#include <fmt/core.h>

#include "club_client/api/request_helper_web.h"
#include "club_client/chat/message_handler.h"
#include "club_client/checks.h"
#include "club_client/guild_handler.h"
#include "club_client/records/content_json.h"

namespace ladle::club_client {
namespace {

// The member of the highest level besides the president; of equals, the first.
const wire::Player* Successor(const std::vector<wire::Player>& members, const std::string& president) {
  // Stays null if the list is empty or holds the president alone. The strict comparison keeps the
  // first of equals: levels 5, 9, 9 give the second member. The result points into `members` and
  // is valid only as long as that vector.
  const wire::Player* best = nullptr;
  for (const wire::Player& member : members) {
    if (member.user_id() != president && (!best || member.level() > best->level())) best = &member;
  }
  return best;
}

}  // namespace

void GuildHandler::Apply2JoinGuild(const wire::GuildInfo& guild, const std::string& extents,
                                   DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (guild.id().empty()) return Refuse(callback, 204, "guild is null!");
  if (player_.myGuild) return Refuse(callback, 304, "current has joined a guild!");

  JoinOrApply(guild, extents, callback, [this, callback](const Result&) {
    // JoinOrApply has already stored the club, so GetMyGuildId names the one just joined. The
    // fetch replaces the caller's copy, whose count may be stale. If it fails, that copy stays and
    // the caller is told of the failed fetch.
    GetGuildInfo(GetMyGuildId(), [this, callback](const Result& result, const auto& fresh) {
      if (result) player_.myGuild = fresh;
      Answer(callback, result);
    });
  });
}

void GuildHandler::Apply2JoinGuild(const std::string& guildId, const std::string& extents,
                                   DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (guildId.empty()) return Refuse(callback, 204, "guilId is null!");

  // The club is fetched first because JoinOrApply needs its minimum level and joining mode, which
  // an id alone does not give.
  GetGuildInfo(guildId, [this, extents, callback](const Result& result, const auto& guild) {
    if (!result) return Answer(callback, result);
    JoinOrApply(*guild, extents, callback, [this, callback](const Result& joined) {
      // The record was fetched before the join, so its count leaves this player out: 20 becomes
      // 21.
      player_.myGuild->set_count(player_.myGuild->count() + 1);
      Answer(callback, {true, kJoinedById, joined.msg});
    });
  });
}

// `callback` answers a refusal, a sent application and a failed join. `onJoined` runs only after a
// successful join and must answer the caller itself.
void GuildHandler::JoinOrApply(const wire::GuildInfo& guild, const std::string& extents,
                               DVCommonCallBack callback, DVCommonCallBack onJoined) {
  // An equal level is enough: with a minimum of 10, level 10 passes and level 9 gets 305.
  if (player_.myLevel < guild.level()) {
    return Refuse(
        callback, 305,
        fmt::format("This guild's minLevel is {}, your level is {}", guild.level(), player_.myLevel));
  }
  // Modes 1 and 3 go on to the join request. Modes 2 and 4, and a number that names no mode, post
  // an application.
  if (!JoinsAtOnce(guild.type())) {
    base::Json content = base::Json::Object().Set("username", player_.userName);
    if (!extents.empty()) content.Set("extentinfo", EscapeExtents(extents));
    // The application is addressed to the club's id, by which GetApply2JoinUserList fetches it.
    // Success here means that it was sent; player_ does not change.
    return api_.SendOfflineMsg(guild.id(), guild.id(), MessageType::APPLY_GUILD, content.ToString(),
                               std::move(callback));
  }

  wire::GuildJoinRequest request;
  request.set_user_id(player_.userId);
  request.set_guild_id(guild.id());
  api_.Send(Action::JOIN_GUILD, std::move(request), [=, this](const Result& result) {
    if (!result) return Answer(callback, result);
    // The state is set before onJoined runs, because both callers read myGuild in it.
    player_.myGuild = guild;
    player_.myGuildRole = PlayerRole::GUILD_MEMBER;
    player_.joinTime = context_.clock();
    onJoined(result);
  });
}

void GuildHandler::Invitation2JoinGuild(const wire::Player& player, DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (player.user_id().empty() || !player.guild_id().empty())
    return Refuse(callback, 204, "player is null or has join a guild!");
  if (!player_.ManagesGuild()) return Refuse(callback, 304, "current user has not power to invitation!");
  const wire::GuildInfo& guild = *player_.myGuild;
  if (player.level() < guild.level()) {
    return Refuse(
        callback, 305,
        fmt::format("This guild's minLevel is {}, player's level is {}", guild.level(), player.level()));
  }
  // The club's name is the whole content, and GetInvitation2JoinGuildList puts it into its record
  // as it stands.
  api_.SendOfflineMsg(player.user_id(), guild.id(), MessageType::INVITATION, guild.name(),
                      std::move(callback));
}

// A president leaves in steps, each waiting for the one before: fetch the members, choose a
// successor, transfer, leave. Others send the last request alone.
void GuildHandler::QuitGuild(DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, "current user is null!");
  if (!player_.myGuild) return Refuse(callback, 204, kNotInitialised);
  const std::string guildId = GetMyGuildId();
  if (!OwnsGuild()) return Leave(guildId, std::move(callback));

  GetAllMembersWithGuild(guildId, [this, guildId, callback](const Result& result, const auto& members) {
    if (!result) return Refuse(callback, 304, "can not transfer guild to other user!");
    // A success without a list counts as a club with no other member and leads to DismissGuild.
    const wire::Player* successor = members ? Successor(*members, player_.userId) : nullptr;
    if (!successor) return DismissGuild(callback);
    TransferGuild(*successor, [this, guildId, callback](const Result& transferred) {
      if (!transferred) return Answer(callback, transferred);
      // The transfer has already made this player an ordinary member, so if leaving fails, the
      // club keeps its new president.
      Leave(guildId, callback);
    });
  });
}

void GuildHandler::Leave(const std::string& guildId, DVCommonCallBack callback) {
  wire::GuildQuitRequest request;
  request.set_user_id(player_.userId);
  request.set_guild_id(guildId);
  const auto forget = [this, guildId] {
    chat_.DelRequestMsg(player_.userId, guildId);
    QuitGuildInfo();
  };
  api_.Send(Action::QUIT_GUILD, std::move(request), OnSuccess(forget, std::move(callback)));
}

}  // namespace ladle::club_client
