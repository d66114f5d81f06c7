/*
 * Joins the web service, the local store and the socket into one chat history. A sync takes its
 * start time from the sync point, fetches from the service, writes the records in the database's
 * work, and moves the sync point on once they are stored. Listeners are then answered from the
 * store rather than from the fetch, so a failed fetch still yields what is held locally.
 * Applications to join are the exception: they go from the service straight into the answer. Init
 * opens the store on which nearly all of this rests.
 */
#include "club_client/chat/message_handler.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/errors.h"
#include "club_client/records/record_factory.h"

namespace ladle::club_client {
namespace {

// The same number as kNotConnected in listeners.h, but this one reaches a HistoryListener, so a
// code has to be read together with the callback that brought it.
constexpr int kNoGuildYet = 104;
constexpr const char* kNoGuildYetText = "current player has not a guild yet!";

Result HistoryRead() { return {true, net::kAnswered, "sucess"}; }

// Keeps the first message of each id: a, b, a becomes a, b. The set is captured by reference
// because erase_if may copy its predicate, and the copies must share what they have seen.
MessageList PartialDuplicatesRemoval(MessageList list) {
  std::set<std::string> seen;
  std::erase_if(list, [&](const MessagePtr& msg) { return !seen.insert(msg->messageid).second; });
  return list;
}

// Fetched messages are stored with their content as it came; the store's reader gives them their class.
MessagePtr PlainRecord(const wire::Message& message, const ChatOwner& owner, const LogUtils& log) {
  log.D("当前的消息类型:{}{}", message.type(), message.content());
  const MessageType type = ChatType(message);
  // An application that turns up among fetched messages is kept as a TEXT row.
  auto record = std::make_shared<DVMessage>(type == MessageType::APPLY_GUILD ? MessageType::TEXT : type,
                                            message.content());
  TakeEnvelope(*record, message);
  log.D("当前保存到数据库的公会id:{}", record->guildid);
  log.D("当前保存到数据库的消息类型:{}", TypeName(record->msgType));
  log.D("saveMessage:{} guildid:{}", TypeName(record->msgType), owner.guildId);
  return record;
}

}  // namespace

// The socket is handed a reference to `store_` while that is still empty, and sees the store once
// Init fills it. `store_` is declared before `socket_`, so it is there first and goes last.
MessageHandler::MessageHandler(const ClientContext& context, RequestHelperWeb& api, std::string dataPath,
                               std::unique_ptr<net::TcpLink> link)
    : context_(context),
      api_(api),
      dataPath_(std::move(dataPath)),
      socket_(context, store_, std::move(link), [this] { CatchUp(); }) {}

void MessageHandler::Init() {
  // The store is opened before the connection is closed, because a teardown fails the messages
  // under way and each failure is written to the store. A second Init keeps the store that is
  // open.
  if (!store_) store_.emplace(dataPath_, context_);
  Connection().CloseConnection();
  Connection().ForgetEndPoint();
}

void MessageHandler::StartConnect() {
  // Just the log line needs the store; the connection is started with or without it.
  if (store_)
    context_.log.D("初始化上次发送帮助消息的时间:{}",
                   store_->cache.GetLastHelpMessageTime(context_.player.userId));
  Connection().StartConnect();
}

void MessageHandler::CloseConnection() {
  if (!store_) return context_.log.D("iMsgSocket is null");
  Connection().CloseConnection();
}

void MessageHandler::SendGuildIMMessage(const MessagePtr& msg) {
  if (!msg) return context_.log.D("[send] failed, msg is null ");
  // Whatever the caller put in these fields is overwritten with the player, guild and time of this
  // moment. The socket later measures the send timeout from `stime`.
  msg->fid = context_.player.userId;
  msg->tid = msg->guildid = context_.player.GuildId();
  msg->ctime = msg->stime = context_.clock();
  socket_.Send(msg);
}

std::int64_t MessageHandler::GetHelpMessageSendTime(std::int64_t time) {
  if (!store_) return 0;
  const std::int64_t now = context_.clock();
  const std::int64_t elapsed = now - store_->cache.GetLastHelpMessageTime(context_.player.userId);
  const std::int64_t coolDown = time * net::kMillisecondsPerSecond;
  context_.log.D("当前currentTime：{} timeoffer:{} 冷却时间:{}", now, elapsed, coolDown);
  if (elapsed < coolDown) {
    // With `time` 60 the cool-down is 60000 ms; if 12500 have passed, 47500 are left and 47 is
    // returned.
    const std::int64_t left = (coolDown - elapsed) / net::kMillisecondsPerSecond;
    context_.log.I("当前帮助消息还在冷却中，不能发送;剩余冷却时间：{}秒", left);
    return left;
  }
  context_.log.D("当前时间不在冷却中 将当前时间设置到上次发送时间");
  // The cool-down starts here, when leave is given, and not when a request is sent. Calling this
  // just to look at the time therefore starts a new one.
  store_->cache.UpdateLastHelpMessageTime(context_.player.userId, now);
  return 0;
}

// The response is made before the count is known, since the store needs its id to tell it from
// others; its content is filled in afterwards. Needs the store that Init opens.
void MessageHandler::ResponseHelp(const std::string& mid, int count, std::function<void()> action) {
  const auto response = std::make_shared<DVMessage>(MessageType::SUPPORT_RESPONSE, "");
  context_.log.D("当前消息的消息id:{}", response->messageid);
  store_->database.ExecuteReaderAsync(
      [id = response->messageid, mid, count, userId = context_.player.userId](MessageDao& dao) {
        return dao.CountHelp(id, {mid, count}, userId);
      },
      [this, response, mid, action = std::move(action)](const std::optional<int>& counted) {
        if (counted) {
          // The club is told what was counted, not what was offered: 5 given to a request that
          // still wanted 3 goes out as 3.
          response->content = HelpResponse{mid, *counted, context_.player.userName}.ToJsonContent();
          SendGuildIMMessage(response);
        } else {
          context_.log.I("当前数据库不存在此条帮助消息或者 fid为null 不能进行帮助消息在线消息发送");
        }
        action();
      });
}

void MessageHandler::GetAllHistoryAndOnlyKitMessageAndApplyMsg(std::int64_t min, std::int64_t currentTime,
                                                               HistoryListener listener) {
  if (!context_.player.ManagesGuild())
    return GetAllHistoryAndOnlyKitMessage(min, currentTime, std::move(listener));

  context_.log.D("是管理员开始获取所有入会申请离线消息 ");
  const auto withApplications = [=, this](const Result& fetch, const auto& messages) {
    if (!fetch) context_.log.D("管理员查询入会申请失败, code: {}, msg: {}", fetch.code, fetch.msg);
    const MessageList applications = messages ? ReadApplications(*messages) : MessageList();
    if (fetch) context_.log.D("{}", applications.empty() ? "无入会申请信息" : "有入会申请消息");
    // A failed fetch of applications and an empty one end alike: the listener gets the plain
    // history, and the failure shows in the log alone.
    if (applications.empty()) return GetAllHistoryAndOnlyKitMessage(min, currentTime, listener);
    GetAllHistoryAndOnlyKitMessage(
        min, currentTime, [=, this](const Result& result, std::optional<MessageList> history) {
          context_.log.D("{}", result ? "获取IM历史消息 onSuccess：" : "获取IM历史消息 onFailed：");
          // Applications are put after the history, not sorted into it by time. When the history
          // could not be read they are left out, and the failure is passed on as it is.
          if (history) history->insert(history->end(), applications.begin(), applications.end());
          Answer(listener, result, history);
        });
  };
  // The start time is 0 because applications are not stored, so the sync point says nothing about
  // which of them the player has seen.
  api_.GetOfflineMsgs(context_.player.GuildId(), {MessageType::APPLY_GUILD}, 0, withApplications);
}

void MessageHandler::GetAllHistoryMessage(std::int64_t min, std::int64_t currentTime) {
  if (!HasChat()) return;
  const ChatOwner owner(context_.player);
  // The window is worked out when the fetch has ended, so an end of 0 takes in what was just
  // fetched. This step also runs after a failed fetch.
  FetchSince(owner, store_->syncPoint.BeginSync(owner), [=, this] {
    // In one piece of work, or a request arriving between the two steps would be deleted.
    store_->database.ExecuteNonQueryAsync([owner, window = Window(min, currentTime)](MessageDao& dao) {
      dao.DelRspHelpMsg(dao.GetHelpMessageMidList(owner.userId, owner.guildId, window), owner.userId);
    });
  });
}

void MessageHandler::GetLocalHistoryMessagesOnlyKitAndHelpRsp(std::int64_t min, std::int64_t currentTime,
                                                              HistoryListener listener) {
  // Having no guild counts as success with an empty list here, while
  // GetAllHistoryAndOnlyKitMessage refuses with kNoGuildYet.
  if (!HasChat()) {
    context_.log.I(kNoGuildYetText);
    return Answer(listener, HistoryRead(), MessageList());
  }
  store_->database.ExecuteReaderAsync(
      [owner = ChatOwner(context_.player), window = Window(min, currentTime)](MessageDao& dao) {
        return dao.GetHelpMessageOnlyFidAndHelpRep(owner.userId, owner.guildId, window);
      },
      [this, listener = std::move(listener)](std::optional<MessageList> history) {
        // No list at all means that the read failed; a read that finds nothing gives an empty
        // list.
        if (!history) return Refuse(listener, kIoError, kIoErrorText);
        context_.log.D("去重前的消息 数量:{}", history->size());
        history = PartialDuplicatesRemoval(std::move(*history));
        context_.log.D("去重后的消息 数量:{}", history->size());
        Answer(listener, HistoryRead(), history);
      });
}

void MessageHandler::DelAllNotInGuildMsg() {
  if (!HasChat()) return;
  const ChatOwner owner(context_.player);
  api_.GetAllMembersWithGuild(owner.guildId, [this, owner](const Result& result, const auto& members) {
    if (!result) return context_.log.D("获取公会成员失败, code: {}, msg: {}", result.code, result.msg);
    // An empty member list must stop here, or every stored request would seem to come from a
    // player who has left, and would be deleted.
    if (!members || members->empty()) return context_.log.D("无玩家信息");
    context_.log.D("玩家数量: {}", members->size());
    std::set<std::string> memberIds;
    for (const wire::Player& member : *members) memberIds.insert(member.user_id());

    store_->database.ExecuteNonQueryAsync([&log = context_.log, owner, memberIds](MessageDao& dao) {
      MessageDao::Ids gone;
      for (const MessagePtr& request : dao.GetHelpMessageOnlyFid(owner.userId, owner.guildId)) {
        // One entry is added per request: with members a and b and requests from a, c and c,
        // `gone` holds c twice.
        if (!memberIds.contains(request->fid)) gone.push_back(request->fid);
      }
      if (gone.empty()) return log.D("无已离开公会的玩家");
      log.D("已离开公会的玩家数量: {}", gone.size());
      dao.DelAllQuitGuildRequestHelpMsg(gone, owner.guildId);
    });
  });
}

void MessageHandler::GetAllHistoryAndOnlyKitMessage(std::int64_t min, std::int64_t currentTime,
                                                    HistoryListener listener) {
  if (!HasChat()) return Refuse(listener, kNoGuildYet, kNoGuildYetText);
  // Runs after the fetch whether that succeeded or not, so the listener's result tells of the
  // local read and not of the fetch.
  const auto answer = [=, this] {
    GetLocalHistoryMessagesOnlyKitAndHelpRsp(min, currentTime,
                                             [=, this](const Result& result, const auto& history) {
                                               if (history)
                                                 context_.log.I("当前获取到离线消息 :{}", history->size());
                                               Answer(listener, result, history);
                                             });
  };
  const ChatOwner owner(context_.player);
  const std::int64_t lastTime = store_->syncPoint.BeginSync(owner);
  // Without an earlier sync time there is nothing to continue from, so a limited set of recent
  // messages is fetched instead of everything since the beginning.
  lastTime > 0 ? FetchSince(owner, lastTime, answer) : FetchLatest(owner, answer);
}

void MessageHandler::CatchUp() {
  if (!HasChat()) return;
  const ChatOwner owner(context_.player);
  // No listener waits for this sync, so nothing follows the storing.
  FetchSince(owner, store_->syncPoint.BeginSync(owner), [] {});
}

void MessageHandler::FetchLatest(const ChatOwner& owner, std::function<void()> then) {
  context_.log.D("缓存时间小于0，开始获取有效50条的历史消息 guildid:{}", owner.guildId);
  api_.GetOfflineValidMsgs(owner.guildId,
                           {MessageType::TEXT, MessageType::SUPPORT_REQUEST, MessageType::EMOTE},
                           StoreFetched(owner, "获取有效50条的历史消息数量:", std::move(then)));
}

void MessageHandler::FetchSince(const ChatOwner& owner, std::int64_t lastTime, std::function<void()> then) {
  context_.log.D("缓存时间大于0，当前开始请求历史消息的lastTime: {} guildid:{}", lastTime, owner.guildId);
  // Unlike FetchLatest, this also asks for help responses, which may have been given to requests
  // already in the store.
  api_.GetOfflineMsgs(
      owner.guildId,
      {MessageType::TEXT, MessageType::SUPPORT_REQUEST, MessageType::SUPPORT_RESPONSE, MessageType::EMOTE},
      lastTime, StoreFetched(owner, "获取到的离线消息消息数量:", std::move(then)));
}

// The owner is copied into the callback, so the records go under the player and guild that asked,
// even if the player has moved on. `countLabel` is kept as a bare pointer and must be a literal or
// live as long.
DVOfflineMsgCallBack MessageHandler::StoreFetched(const ChatOwner& owner, const char* countLabel,
                                                  std::function<void()> then) {
  return [this, owner, countLabel, then = std::move(then)](const Result& result, const auto& messages) {
    context_.log.D("{}{}", countLabel, messages ? messages->size() : 0);
    if (!messages || messages->empty()) {
      // A good answer without messages ends the sync with 0, as there is no `ctime` to give. After
      // a failed one the sync point is not touched.
      if (result) store_->syncPoint.EndSync(owner, 0);
      return then();
    }
    MessageList records;
    for (const wire::Message& message : *messages)
      records.push_back(PlainRecord(message, owner, context_.log));
    // The messages need not come in order: times 100, 300, 200 give 300. The list cannot be empty
    // here, as max requires, and the time must be read before the records are moved into the work
    // below.
    const std::int64_t last = std::ranges::max(records, {}, &DVMessage::ctime)->ctime;

    store_->database.ExecuteNonQueryAsync(
        [owner, records = std::move(records)](MessageDao& dao) {
          dao.SaveMessage(records, owner.userId, owner.guildId);
        },
        [this, owner, last, then](bool stored) {
          // The sync point moves after the rows are written, so a failed write does not carry it
          // past messages that are not in the store.
          if (stored) store_->syncPoint.EndSync(owner, last);
          then();
        });
  };
}

MessageList MessageHandler::ReadApplications(const std::vector<wire::Message>& messages) const {
  MessageList applications;
  for (const wire::Message& message : messages) {
    // Other types are passed over, even though the request names just this one.
    if (ChatType(message) != MessageType::APPLY_GUILD) continue;
    try {
      applications.push_back(ParseRecord(MessageType::APPLY_GUILD, message.content(), context_.log));
      TakeEnvelope(*applications.back(), message);
    } catch (const base::FormatError& damage) {
      context_.log.E("skipped application {}: {}", message.mid(), damage.what());
    }
  }
  return PartialDuplicatesRemoval(std::move(applications));
}

// At clock 900, (100, 0) gives {100, 900}, while (100, 500) stays as it is.
HelpWindow MessageHandler::Window(std::int64_t min, std::int64_t currentTime) const {
  return {min, currentTime > 0 ? currentTime : context_.clock()};
}

}  // namespace ladle::club_client
