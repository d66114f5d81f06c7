#include "club_client/chat/message_handler.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/errors.h"
#include "club_client/records/record_factory.h"

namespace ladle::club_client {
namespace {

constexpr int kNoGuildYet = 104;
constexpr const char* kNoGuildYetText = "current player has not a guild yet!";

Result HistoryRead() { return {true, net::kAnswered, "sucess"}; }

MessageList PartialDuplicatesRemoval(MessageList list) {
  std::set<std::string> seen;
  std::erase_if(list, [&](const MessagePtr& msg) { return !seen.insert(msg->messageid).second; });
  return list;
}

// Fetched messages are stored with their content as it came; the store's reader gives them their class.
MessagePtr PlainRecord(const wire::Message& message) {
  const MessageType type = ChatType(message);
  auto record = std::make_shared<DVMessage>(type == MessageType::APPLY_GUILD ? MessageType::TEXT : type,
                                            message.content());
  TakeEnvelope(*record, message);
  return record;
}

}  // namespace

MessageHandler::MessageHandler(const ClientContext& context, RequestHelperWeb& api, std::string dataPath,
                               std::unique_ptr<net::TcpLink> link)
    : context_(context),
      api_(api),
      dataPath_(std::move(dataPath)),
      socket_(context, store_, std::move(link), [this] { CatchUp(); }) {}

void MessageHandler::Init() {
  if (!store_) store_.emplace(dataPath_, context_);
  Connection().CloseConnection();
  Connection().ForgetEndPoint();
}

void MessageHandler::SendGuildIMMessage(const MessagePtr& msg) {
  if (!msg) return context_.log.D("[send] failed, msg is null ");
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
    const std::int64_t left = (coolDown - elapsed) / net::kMillisecondsPerSecond;
    context_.log.I("当前帮助消息还在冷却中，不能发送;剩余冷却时间：{}秒", left);
    return left;
  }
  context_.log.D("当前时间不在冷却中 将当前时间设置到上次发送时间");
  store_->cache.UpdateLastHelpMessageTime(context_.player.userId, now);
  return 0;
}

void MessageHandler::ResponseHelp(const std::string& mid, int count, std::function<void()> action) {
  const auto response = std::make_shared<DVMessage>(MessageType::SUPPORT_RESPONSE, "");
  store_->database.ExecuteReaderAsync(
      [&ledger = store_->help, id = response->messageid, mid, count,
       userId = context_.player.userId](MessageDao& dao) {
        return ledger.Count(dao, id, {mid, count}, userId);
      },
      [this, response, mid, action = std::move(action)](const std::optional<int>& counted) {
        if (counted) {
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
    context_.log.D("{}", applications.empty() ? "无入会申请信息" : "有入会申请消息");
    GetAllHistoryAndOnlyKitMessage(
        min, currentTime, [=](const Result& result, std::optional<MessageList> history) {
          if (history) history->insert(history->end(), applications.begin(), applications.end());
          Answer(listener, result, history);
        });
  };
  api_.GetOfflineMsgs(context_.player.GuildId(), {MessageType::APPLY_GUILD}, 0, withApplications);
}

void MessageHandler::GetAllHistoryMessage(std::int64_t min, std::int64_t currentTime) {
  if (!HasChat()) return;
  const ChatOwner owner(context_.player);
  FetchSinceLast(
      owner, StoreFetched(owner, [=, this] {
        // In one piece of work, or a request arriving between the two steps would be deleted.
        store_->database.ExecuteNonQueryAsync([owner, window = Window(min, currentTime)](MessageDao& dao) {
          dao.DelRspHelpMsg(dao.GetHelpMessageMidList(owner.userId, owner.guildId, window), owner.userId);
        });
      }));
}

void MessageHandler::GetLocalHistoryMessagesOnlyKitAndHelpRsp(std::int64_t min, std::int64_t currentTime,
                                                              HistoryListener listener) {
  if (!HasChat()) {
    context_.log.I(kNoGuildYetText);
    return Answer(listener, HistoryRead(), MessageList());
  }
  store_->database.ExecuteReaderAsync(
      [owner = ChatOwner(context_.player), window = Window(min, currentTime)](MessageDao& dao) {
        return PartialDuplicatesRemoval(
            dao.GetHelpMessageOnlyFidAndHelpRep(owner.userId, owner.guildId, window));
      },
      [this, listener = std::move(listener)](const std::optional<MessageList>& history) {
        if (!history) return Refuse(listener, kIoError, "IO Error!");
        context_.log.D("去重后的消息 数量:{}", history->size());
        Answer(listener, HistoryRead(), history);
      });
}

void MessageHandler::DelAllNotInGuildMsg() {
  if (!HasChat()) return;
  const ChatOwner owner(context_.player);
  api_.GetAllMembersWithGuild(owner.guildId, [this, owner](const Result& result, const auto& members) {
    if (!result) return context_.log.D("获取公会成员失败, code: {}, msg: {}", result.code, result.msg);
    if (!members || members->empty()) return context_.log.D("无玩家信息");
    context_.log.D("玩家数量: {}", members->size());
    std::set<std::string> memberIds;
    for (const wire::Player& member : *members) memberIds.insert(member.user_id());

    store_->database.ExecuteNonQueryAsync([owner, memberIds](MessageDao& dao) {
      MessageDao::Ids gone;
      for (const MessagePtr& request : dao.GetHelpMessageOnlyFid(owner.userId, owner.guildId)) {
        if (!memberIds.contains(request->fid)) gone.push_back(request->fid);
      }
      dao.DelAllQuitGuildRequestHelpMsg(gone, owner.guildId);
    });
  });
}

void MessageHandler::DelRequestMsg(const std::string& userid, const std::string& guildId) {
  context_.log.D("用户不在公会 userid：{} guildid:{} 开始删除此用户请求帮助消息", userid, guildId);
  store_->database.ExecuteNonQueryAsync(
      [userid, guildId](MessageDao& dao) { dao.DelAllQuitGuildRequestHelpMsg({userid}, guildId); });
}

void MessageHandler::GetAllHistoryAndOnlyKitMessage(std::int64_t min, std::int64_t currentTime,
                                                    HistoryListener listener) {
  if (!HasChat()) return Refuse(listener, kNoGuildYet, kNoGuildYetText);
  const ChatOwner owner(context_.player);
  auto onFetched = StoreFetched(
      owner, [=, this] { GetLocalHistoryMessagesOnlyKitAndHelpRsp(min, currentTime, listener); });
  if (store_->cache.GetLastMessageTime(owner.userId, owner.guildId) > 0)
    return FetchSinceLast(owner, std::move(onFetched));

  context_.log.D("缓存时间小于0，开始获取有效50条的历史消息 guildid:{}", owner.guildId);
  api_.GetOfflineValidMsgs(owner.guildId,
                           {MessageType::TEXT, MessageType::SUPPORT_REQUEST, MessageType::EMOTE},
                           std::move(onFetched));
}

// Without this, the first live message would move the time of the next sync past all that was missed.
void MessageHandler::CatchUp() {
  if (!HasChat()) return;
  const ChatOwner owner(context_.player);
  FetchSinceLast(owner, StoreFetched(owner, [] {}));
}

DVOfflineMsgCallBack MessageHandler::StoreFetched(const ChatOwner& owner, std::function<void()> then) {
  return [this, owner, then = std::move(then)](const Result&, const auto& messages) {
    if (!messages || messages->empty()) return then();
    context_.log.D("获取到的离线消息消息数量:{}", messages->size());
    MessageList records;
    for (const wire::Message& message : *messages) records.push_back(PlainRecord(message));
    const std::int64_t last = std::ranges::max(records, {}, &DVMessage::ctime)->ctime;

    store_->database.ExecuteNonQueryAsync(
        [&ledger = store_->help, owner, records = std::move(records)](MessageDao& dao) {
          dao.SaveMessage(ledger.WithoutCounted(records), owner.userId, owner.guildId);
        },
        [this, owner, last, then](bool stored) {
          if (stored) {
            context_.log.I("聊天室获取历史消息updateLastMessageTime更新最后一条消息的时间：{}", last);
            store_->cache.UpdateLastMessageTime(owner.userId, owner.guildId, last);
          }
          then();
        });
  };
}

void MessageHandler::FetchSinceLast(const ChatOwner& owner, DVOfflineMsgCallBack callback) {
  const std::int64_t lastTime =
      std::max<std::int64_t>(0, store_->cache.GetLastMessageTime(owner.userId, owner.guildId));
  context_.log.D("缓存时间大于0，当前开始请求历史消息的lastTime: {} guildid:{}", lastTime, owner.guildId);
  api_.GetOfflineMsgs(
      owner.guildId,
      {MessageType::TEXT, MessageType::SUPPORT_REQUEST, MessageType::SUPPORT_RESPONSE, MessageType::EMOTE},
      lastTime, std::move(callback));
}

MessageList MessageHandler::ReadApplications(const std::vector<wire::Message>& messages) const {
  MessageList applications;
  for (const wire::Message& message : messages) {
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

HelpWindow MessageHandler::Window(std::int64_t min, std::int64_t currentTime) const {
  return {min, currentTime > 0 ? currentTime : context_.clock()};
}

}  // namespace ladle::club_client
