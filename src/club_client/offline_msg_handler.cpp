/*
 * Fetches, answers, sends and deletes the messages stored at the service. Fetches pass through
 * Collect, which builds typed records with a function that may also merge or skip messages.
 * Accepting, rejecting and deleting share the request built by Handling and differ only in its
 * action number. Checks on player_ come first, so a refused call sends nothing. Accepting an
 * invitation is the one operation here that writes to player_ itself.
 */
#include "club_client/offline_msg_handler.h"

#include <algorithm>
#include <utility>

#include "club_client/checks.h"
#include "club_client/client_parts.h"
#include "club_client/records/content_json.h"
#include "club_client/records/record_factory.h"

namespace ladle::club_client {
namespace {

constexpr const char* kNoPower = "current user has not power!";

// A callback for fetched messages that hands `callback` the list which `add` builds from them, one by one.
template <class Record, class Add>
DVOfflineMsgCallBack Collect(Callback<std::vector<Record>> callback, Add add) {
  return [callback = std::move(callback), add](const Result& result, const auto& messages) {
    std::optional<std::vector<Record>> records;
    // Without messages `records` stays unset, and the caller gets no list. Once there is a message
    // the list exists, even if `add` then skips every one. The result itself is passed on as it
    // came.
    if (messages && !messages->empty()) {
      records.emplace();
      for (const wire::Message& message : *messages) add(*records, message);
    }
    Answer(callback, result, records);
  };
}

// Of equal records the later is kept, at the end of the list.
template <class Record>
void KeepLatest(std::vector<Record>& records, Record record) {
  if (const auto kept = std::find(records.begin(), records.end(), record); kept != records.end()) {
    // On a tie the stored record stays. With A at 500, B at 600 and A again at 700, the first A is
    // erased and the list becomes B, A, so messages that come in order of time leave a list in
    // that order.
    if (kept->ctime >= record.ctime) return;
    records.erase(kept);
  }
  records.push_back(std::move(record));
}

std::int64_t TimeOf(const wire::Message& message) { return static_cast<std::int64_t>(message.ctime()); }

wire::MessageHandleRequest Handling(const ClientContext& context, const std::string& messageId,
                                    MessageAction action) {
  wire::MessageHandleRequest request;
  context.Stamp(request);
  request.set_message_id(messageId);
  request.set_action(Number(action));
  // This is the player who handles the message, not the one who sent it.
  request.set_user_id(context.player.userId);
  return request;
}

MessageAction Verdict(bool accept) { return accept ? MessageAction::Accept : MessageAction::Reject; }

}  // namespace

OfflineMsgHandler::OfflineMsgHandler(ClientParts& parts, GuildHandler& guilds)
    : context_(parts.context),
      player_(parts.context.player),
      api_(parts.api),
      chat_(parts.chat),
      guilds_(guilds) {}

void OfflineMsgHandler::GetApply2JoinUserList(DVApplyMsgListCallBack callback) {
  if (!player_.ManagesGuild()) return Refuse(callback, 204, kNoPower);
  const auto add = [](auto& list, const wire::Message& message) {
    KeepLatest(list, Apply2JoinMsg{message.mid(), message.fid(), message.content(), TimeOf(message)});
  };
  // Applications are stored under the club's id, not a player's. The 0 stands where
  // GetSystemOfflineMsgList passes its last known time, so old applications are fetched too.
  api_.GetOfflineMsgs(player_.GuildId(), {MessageType::APPLY_GUILD}, 0,
                      Collect<Apply2JoinMsg>(std::move(callback), add));
}

// Neither verdict changes player_: the new member, if there is one, is not added to the local club
// record here.
void OfflineMsgHandler::HandleApply2JoinMsg(const Apply2JoinMsg& msg, bool accept,
                                            DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (msg.messageId.empty()) return Refuse(callback, 204, "this msg is null!");
  if (!player_.ManagesGuild()) return Refuse(callback, 304, kNoPower);
  api_.Send(Action::HANDLE_OUTLINE_MSG, Handling(context_, msg.messageId, Verdict(accept)),
            std::move(callback));
}

// Only repacks the four values, so the checks of HandleApply2JoinMsg hold for this form as well.
void OfflineMsgHandler::HandleDVApply2JoinMessage(const DVApply2JoinMessage& msg, bool accept,
                                                  DVCommonCallBack callback) {
  HandleApply2JoinMsg({msg.messageid, msg.fid, msg.content, msg.ctime}, accept, std::move(callback));
}

void OfflineMsgHandler::GetInvitation2JoinGuildList(DVInvitationMsgListCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  // A player who has a club gets success with an empty list and no request is sent. That differs
  // from a fetch that finds nothing, which gives no list.
  if (!player_.GuildId().empty()) {
    return Answer(callback, {true, net::kAnswered, "当前玩家已加入公会，直接返回成功"},
                  std::vector<Invitation2JoinMsg>());
  }
  const auto add = [](auto& list, const wire::Message& message) {
    KeepLatest(list,
               Invitation2JoinMsg{message.mid(), message.guild_id(), message.content(), TimeOf(message)});
  };
  api_.GetOfflineMsgs(player_.userId, {MessageType::INVITATION}, 0,
                      Collect<Invitation2JoinMsg>(std::move(callback), add));
}

void OfflineMsgHandler::HandleInvitation2JoinMsg(const Invitation2JoinMsg& msg, bool accept,
                                                 DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  if (msg.messageId.empty()) return Refuse(callback, 204, "this msg is null!");
  // Runs after the service has taken the verdict; a rejection leaves player_ alone. The id and
  // name are all the invitation tells of the club, and they are stored before StartGuildInit so
  // that it starts with the new club in place.
  const auto enter = [this, msg, accept] {
    if (!accept) return;
    player_.myGuildRole = PlayerRole::GUILD_MEMBER;
    player_.EditGuild().set_id(msg.guildId);
    player_.EditGuild().set_name(msg.guildName);
    guilds_.StartGuildInit({});
  };
  api_.Send(Action::HANDLE_OUTLINE_MSG, Handling(context_, msg.messageId, Verdict(accept)),
            OnSuccess(enter, std::move(callback)));
}

void OfflineMsgHandler::ResponseHelper(const DVHelpMessage& helpMsg, int count, const std::string& extents,
                                       DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  // Tested before the gift is posted, because telling the club needs the chat connection. Without
  // this the gift could be stored while the club never hears of it.
  if (!chat_.Connection().IsConnected())
    return Refuse(callback, 204, "The connection with server had desconnected!");
  if (helpMsg.fid.empty()) return Refuse(callback, 304, "message is null!");
  // A request for 5 that has received 5 is complete and takes no more gifts.
  if (helpMsg.target == helpMsg.received) return Refuse(callback, 305, "this help is completed");
  if (!player_.myGuild) return Refuse(callback, 204, "myGuild is null!");

  base::Json gift =
      base::Json::Object().Set("type", helpMsg.helpType).Set("count", count).Set("fname", player_.userName);
  if (!extents.empty()) gift.Set("extentinfo", EscapeExtents(extents));
  // The order matters: the chat is told only of a gift that the service has stored. The id is
  // copied from helpMsg, which may be gone by then.
  api_.SendOfflineMsg(helpMsg.fid, player_.GuildId(), MessageType::GIFT, gift.ToString(),
                      [this, mid = helpMsg.messageid, count, callback](const Result& result) {
                        if (!result) return Answer(callback, result);
                        // The caller is answered after the chat step, but with the result of
                        // posting the gift.
                        chat_.ResponseHelp(mid, count, [callback, result] { Answer(callback, result); });
                      });
}

void OfflineMsgHandler::GetGiftsMsgList(DVGiftsMsgListCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  // KeepLatest is not used here, since several gifts from one player all count.
  const auto add = [this](std::vector<GiftsMsg>& list, const wire::Message& message) {
    list.push_back({.id = message.mid(),
                    .fuid = message.fid(),
                    .ctime = TimeOf(message),
                    .hasCollected = message.status() != 0});
    // The record is already in the list when its content is parsed. An unreadable gift is logged
    // and kept with its id, so it can still be passed to DelMsg.
    if (!list.back().ParseJSONContent(message.content()))
      context_.log.E("unreadable gift: {}", message.content());
  };
  api_.GetOfflineMsgs(player_.userId, {MessageType::GIFT}, 0, Collect<GiftsMsg>(std::move(callback), add));
}

void OfflineMsgHandler::SendOfflineSystemMsg(const std::string& setUserid, int type,
                                             const std::string& showtext, const std::string& extents,
                                             DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  base::Json note =
      base::Json::Object().Set("setUserId", setUserid).Set("showText", showtext).Set("type", type);
  if (!extents.empty()) note.Set("extents", EscapeExtents(extents));
  // The message type is SYSTEM whatever `type` says; `type` travels inside the content. The club's
  // id is both the receiver and the club, so the note is found by GetSystemOfflineMsgList.
  api_.SendOfflineMsg(player_.GuildId(), player_.GuildId(), MessageType::SYSTEM, note.ToString(),
                      std::move(callback));
}

void OfflineMsgHandler::GetSystemOfflineMsgList(std::int64_t localLastCTime,
                                                DVSystemMsgListCallBack callback) {
  if (!player_.myGuild) return Refuse(callback, 104, "myGuild is null!");
  GetSystemOfflineMsgList(player_.GuildId(), localLastCTime, std::move(callback));
}

void OfflineMsgHandler::GetSystemOfflineMsgList(const std::string& guildId, std::int64_t localLastCTime,
                                                DVSystemMsgListCallBack callback) {
  if (guildId.empty()) return Refuse(callback, 104, "guildId is null!");
  const auto add = [this](std::vector<DVSystemMessage>& list, const wire::Message& message) {
    // If three messages come and none is a system note, the caller gets an empty list rather than
    // none.
    if (ChatType(message) != MessageType::SYSTEM) return;
    DVSystemMessage& note = list.emplace_back();
    if (!note.ParseJsonContent(message.content())) context_.log.E("unreadable note: {}", message.content());
    ParseExtentInfo(note, context_.log);
    // Runs last, so what it takes from the message stands over a value that the content gave for
    // the same field.
    TakeEnvelope(note, message);
  };
  api_.GetOfflineMsgs(guildId, {MessageType::SYSTEM}, localLastCTime,
                      Collect<DVSystemMessage>(std::move(callback), add));
}

void OfflineMsgHandler::DelMsg(const std::string& messageId, DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  api_.Send(Action::HANDLE_OUTLINE_MSG, Handling(context_, messageId, MessageAction::Delete),
            std::move(callback));
}

void OfflineMsgHandler::DelMsg(const std::vector<std::string>& messageIds, DVCommonCallBack callback) {
  if (player_.userId.empty()) return Refuse(callback, 104, kLoginFirst);
  wire::MessageHandleListRequest request;
  // Each id gets a complete entry with its own stamp and user id, in the order given and with
  // duplicates kept. An empty vector still sends a request, with no entries.
  for (const std::string& id : messageIds)
    *request.add_list() = Handling(context_, id, MessageAction::Delete);
  api_.Send(Action::HANDLELIST_OUTLINE_MSG, std::move(request), std::move(callback));
}

}  // namespace ladle::club_client
