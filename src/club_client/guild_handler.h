// The signed-in player and their club, and the operations on both. DVGuildAgent offers them.
//
// Each operation first checks what it can here, and answers a refusal before it returns. Otherwise it asks
// the service, and changes the player's state before it answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "club_client/common/callback.h"
#include "club_client/common/client_context.h"
#include "club_client/protocol/Guild.pb.h"

namespace ladle::club_client {

class MessageHandler;
class RequestHelperWeb;
struct ClientParts;

using InitCallBack = DVCommonCallBack;
using DVGuildCallBack = Callback<wire::GuildInfo>;
using DVGuildListCallBack = Callback<std::vector<wire::GuildInfo>>;
using DVRankingListCallBack = DVGuildListCallBack;
using DVPlayerInfoCallBack = Callback<wire::Player>;
using DVPlayerListCallBack = Callback<std::vector<wire::Player>>;

// The code of a successful direct join by a club's id.
inline constexpr int kJoinedById = 8001;

struct GuildSettings {
  std::string guildName;
  std::string guildBadge;
  std::string description;
  int minLevel = 0;
  std::string geo;
  GuildJoinModle joinModle = GuildJoinModle::Public;
};

class GuildHandler {
 public:
  void SetUserId(std::string userId) { player_.userId = std::move(userId); }
  void SetUserName(std::string userName) { player_.userName = std::move(userName); }
  // Loads the player's record, role and club.
  void StartGuildInit(InitCallBack callback);
  // Forgets the club, here only.
  void QuitGuildInfo();

  const std::string& GetUserId() const { return player_.userId; }
  const std::string& GetUserName() const { return player_.userName; }
  const std::string& GetCurrentUserExtentInfo() const { return player_.extentInfo; }
  const std::optional<wire::GuildInfo>& GetMyGuild() const { return player_.myGuild; }
  std::string GetMyGuildId() const { return player_.GuildId(); }
  const PlayerState& State() const { return player_; }
  bool IsManager() const { return Manages(player_.myGuildRole); }
  bool IsPresident() const { return player_.myGuildRole == PlayerRole::GUILD_PRESIDENT; }
  bool IsGuildMember() const { return player_.IsGuildMember(); }

  // The player's own record.
  void SyncPlayerInfo(int level, const std::string& icon, const std::string& geo,
                      const std::string& userExtenInfo, DVCommonCallBack callback);
  void UpdateCurrentUser(int level, const std::string& extentInfo, DVCommonCallBack callback);
  void UpdateCurrentUser(int level, const std::string& extentInfo, std::int64_t score,
                         DVCommonCallBack callback);

  // Running a club.
  void CreateGuild(const GuildSettings& settings, DVCommonCallBack callback);
  void UpdateGuildInfo(const GuildSettings& settings, DVCommonCallBack callback);
  void AddGuildManager(const wire::Player& player, DVCommonCallBack callback);
  void DelGuildManager(const wire::Player& player, DVCommonCallBack callback);
  void TransferGuild(const wire::Player& player, DVCommonCallBack callback);
  void KickoutFromGuild(const wire::Player& player, DVCommonCallBack callback);
  void DismissGuild(DVCommonCallBack callback);

  // Joining and leaving. Where a club approves its members, success means that the application was posted.
  void Apply2JoinGuild(const wire::GuildInfo& guild, const std::string& extents, DVCommonCallBack callback);
  void Apply2JoinGuild(const std::string& guildId, const std::string& extents, DVCommonCallBack callback);
  void Invitation2JoinGuild(const wire::Player& player, DVCommonCallBack callback);
  // A president first hands the club to the member of the highest level, or dismisses it if there is none.
  void QuitGuild(DVCommonCallBack callback);

  // Finding clubs and players. Pages count from 1, and hold 50 unless `number` is positive.
  void GetGuildInfo(const std::string& guildId, DVGuildCallBack callback);
  void GetRecommondedGuilds(int index, int number, DVGuildListCallBack callback);
  void SearchGuilds(const std::string& keyword, int index, int number, DVGuildListCallBack callback);
  void GetRankingSorce(const std::string& rankingId, int startIndex, int endIndex, const std::string& geo,
                       DVRankingListCallBack callback);
  void GetPlayerInfo(const std::string& userId, DVPlayerInfoCallBack callback);
  void GetRecommondedPlayers(int index, int number, DVPlayerListCallBack callback);
  void SearchPlayers(const std::string& keyword, int index, int number, DVPlayerListCallBack callback);
  void GetAllMembersWithGuild(const std::string& guildId, DVPlayerListCallBack callback);

 protected:
  explicit GuildHandler(ClientParts& parts);
  ~GuildHandler() = default;

 private:
  void SetPlayerRole(const wire::Player& player, PlayerRole role, DVCommonCallBack callback);
  // `onJoined` is called after a direct join, and `callback` after anything else.
  void JoinOrApply(const wire::GuildInfo& guild, const std::string& extents, DVCommonCallBack callback,
                   DVCommonCallBack onJoined);
  void Leave(const std::string& guildId, DVCommonCallBack callback);
  bool OwnsGuild() const { return player_.myGuild->owner_id() == player_.userId; }

  const ClientContext& context_;
  PlayerState& player_;
  RequestHelperWeb& api_;
  MessageHandler& chat_;
};

}  // namespace ladle::club_client
