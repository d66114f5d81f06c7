// The player's own state and record.
#include "club_client/guild_handler.h"

#include <utility>

#include "club_client/checks.h"
#include "club_client/client_parts.h"

namespace ladle::club_client {

// Only binds references into the parts, which must outlive every use of them here.
GuildHandler::GuildHandler(ClientParts& parts)
    : context_(parts.context), player_(parts.context.player), api_(parts.api), chat_(parts.chat) {}

// Loads the player's record, then the club it names, and answers after the last step that runs. If
// the first step fails, the state stays as it was.
void GuildHandler::StartGuildInit(InitCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  GetPlayerInfo(player_.userId, [this, callback](const Result& result, const auto& record) {
    if (!result) return Answer(callback, result);
    player_.extentInfo = record->extended_info();
    player_.myLevel = record->level();
    player_.myScore = record->score();
    player_.myGuildRole = GetPlayerRole(record->role());
    // IsGuildMember tests the role set just above. A club without a role, or a role without a
    // club, counts as no club, and the answer is still a success.
    if (record->guild_id().empty() || !IsGuildMember()) {
      QuitGuildInfo();
      return Answer(callback, result);
    }

    player_.joinTime = record->guild_time();
    // Role and join time are already set, so if this load fails they stay, while myGuild is not
    // renewed.
    GetGuildInfo(record->guild_id(), [this, callback](const Result& loaded, const auto& guild) {
      if (loaded) {
        // Set first, so that the chat's deletion runs with the new club in place.
        player_.myGuild = guild;
        chat_.DelAllNotInGuildMsg();
      }
      Answer(callback, loaded);
    });
  });
}

// Level, score and extent info stay, since they do not depend on the club.
void GuildHandler::QuitGuildInfo() {
  player_.myGuild.reset();
  player_.myGuildRole = PlayerRole::NO_GUILD;
  player_.joinTime = 0;
}

// Sends the stored id and name with the given values. Nothing is remembered, so myLevel keeps its
// value even after a success.
void GuildHandler::SyncPlayerInfo(int level, const std::string& icon, const std::string& geo,
                                  const std::string& userExtenInfo, DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 204, "userId is null!");
  wire::GuildSyncUserInfoRequest request;
  request.set_user_id(player_.userId);
  request.set_level(level);
  request.set_name(player_.userName);
  request.set_icon(icon);
  request.set_geo(geo);
  request.set_extended_info(userExtenInfo);
  api_.Send(Action::SYNC_USER_INFO, std::move(request), std::move(callback));
}

// The request carries a score of 0, and myScore keeps its value.
void GuildHandler::UpdateCurrentUser(int level, const std::string& extentInfo, DVCommonCallBack callback) {
  UpdateCurrentUser(level, extentInfo, 0, std::move(callback));
}

void GuildHandler::UpdateCurrentUser(int level, const std::string& extentInfo, std::int64_t score,
                                     DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, "currentUser is empty!");
  if (extentInfo.empty()) return Refuse(callback, 204, "extended_info is empty!");
  if (level < 0) return Refuse(callback, 204, "level < 0!");
  if (score < 0) return Refuse(callback, 204, "score < 0!");

  wire::GuildModifyUserRequest request;
  request.set_user_id(player_.userId);
  request.set_level(level);
  request.set_extended_info(extentInfo);
  request.set_score(score);
  // Copies the arguments, since the caller's strings may be gone when the answer comes. Besides
  // extentInfo, level 12 with score 500 changes only myLevel, and level 0 with score 500 only
  // myScore.
  const auto remember = [=, this] {
    player_.extentInfo = extentInfo;
    if (level > 0) {
      player_.myLevel = level;
    } else if (score > 0) {
      player_.myScore = score;
    }
  };
  api_.Send(Action::MODIFY_USER, std::move(request), OnSuccess(remember, std::move(callback)));
}

}  // namespace ladle::club_client
