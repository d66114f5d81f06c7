// The messages that wait at the service: applications, invitations, gifts and system notes. DVGuildAgent
// offers these operations. A fetch that finds nothing succeeds with no list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "club_client/common/callback.h"
#include "club_client/common/client_context.h"
#include "club_client/guild_handler.h"
#include "club_client/records/dv_message.h"
#include "club_client/records/offline_records.h"

namespace ladle::club_client {

using DVApplyMsgListCallBack = Callback<std::vector<Apply2JoinMsg>>;
using DVInvitationMsgListCallBack = Callback<std::vector<Invitation2JoinMsg>>;
using DVGiftsMsgListCallBack = Callback<std::vector<GiftsMsg>>;
using DVSystemMsgListCallBack = Callback<std::vector<DVSystemMessage>>;

class OfflineMsgHandler {
 public:
  // The latest application of each player.
  void GetApply2JoinUserList(DVApplyMsgListCallBack callback);
  void HandleApply2JoinMsg(const Apply2JoinMsg& msg, bool accept, DVCommonCallBack callback);
  void HandleDVApply2JoinMessage(const DVApply2JoinMessage& msg, bool accept, DVCommonCallBack callback);

  // The latest invitation of each club.
  void GetInvitation2JoinGuildList(DVInvitationMsgListCallBack callback);
  // Accepting answers at once with the club's id and name alone, and loads the rest behind that.
  void HandleInvitation2JoinMsg(const Invitation2JoinMsg& msg, bool accept, DVCommonCallBack callback);

  // Posts the gift to the player who asked, and then tells the club over the chat.
  void ResponseHelper(const DVHelpMessage& helpMsg, int count, const std::string& extents,
                      DVCommonCallBack callback);
  void GetGiftsMsgList(DVGiftsMsgListCallBack callback);

  void SendOfflineSystemMsg(const std::string& setUserid, int type, const std::string& showtext,
                            const std::string& extents, DVCommonCallBack callback);
  // The notes later than a time in milliseconds since 1970, of the player's club or of the one named.
  void GetSystemOfflineMsgList(std::int64_t localLastCTime, DVSystemMsgListCallBack callback);
  void GetSystemOfflineMsgList(const std::string& guildId, std::int64_t localLastCTime,
                               DVSystemMsgListCallBack callback);

  void DelMsg(const std::string& messageId, DVCommonCallBack callback);
  void DelMsg(const std::vector<std::string>& messageIds, DVCommonCallBack callback);

 protected:
  OfflineMsgHandler(ClientParts& parts, GuildHandler& guilds);
  ~OfflineMsgHandler() = default;

 private:
  const ClientContext& context_;
  PlayerState& player_;
  RequestHelperWeb& api_;
  MessageHandler& chat_;
  GuildHandler& guilds_;
};

}  // namespace ladle::club_client
