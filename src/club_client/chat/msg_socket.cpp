/*
 * Turns records into packages and packages into records, and follows each stored message that is
 * sent until it is acknowledged, times out or loses its connection. The connection calls in with
 * packages, its tick and its teardowns; `sendingMsgList_` holds what is still awaited, and
 * `msgState` tells a late step whether a message was already reported. Rows are written before a
 * message is transmitted and before a received one is announced. The sync time likewise moves on
 * from the database's continuations, once the work before it is done.
 */
#include "club_client/chat/msg_socket.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "club_client/common/utf16.h"
#include "club_client/records/record_factory.h"

namespace ladle::club_client {
namespace {

constexpr const char* kNotConnectedText = "NetWork is unable or has disconnect with server!";

template <class Inner>
Inner Unpack(const wire::Package& package) {
  Inner inner;
  // The bytes do not say which message they hold, so the package type must have picked the right
  // `Inner`. Data that cannot be parsed throws instead of giving a half-filled message.
  if (!inner.ParseFromString(package.data()))
    throw base::FormatError("the package is not a " + inner.GetTypeName());
  return inner;
}

bool FitsTextLimit(const std::string& text) {
  // The limit counts UTF-16 units, not bytes: a common Chinese character counts 1, an emoji
  // outside the basic plane 2.
  return !text.empty() && ToUtf16(text).size() <= SocketConfigs::kMsgContentMaxLength;
}

void SaveMessage(MessageDao& dao, const DVMessage& msg, const ChatOwner& owner, const LogUtils& log) {
  // An application waits at the service until it is handled, and is fetched from there each time.
  if (msg.msgType == MessageType::APPLY_GUILD) return log.D("入会申请消息不保存到数据库{}", msg.dbid);
  log.D("保存消息到数据库{}", msg.dbid);
  if (owner.guildId.empty()) log.D("当前公会id信息为null 使用消息中的公会id{}", msg.guildid);
  // The owner's guild comes first; the message's own is used when the player had none as the work
  // started.
  dao.SaveMessage(msg, owner.userId, owner.guildId.empty() ? msg.guildid : owner.guildId);
}

}  // namespace

// `store_` refers to the handler's optional, which may still be empty. `connection_` receives
// `*this` before this constructor has ended, so it may keep the reference but not call through it
// yet.
MsgSocket::MsgSocket(const ClientContext& context, std::optional<ChatStore>& store,
                     std::unique_ptr<net::TcpLink> link, std::function<void()> catchUp)
    : context_(context),
      store_(store),
      catchUp_(std::move(catchUp)),
      connection_(context, *this, std::move(link)) {}

MsgSocket::~MsgSocket() { UpdateSending2Failed(); }

void MsgSocket::Send(const MessagePtr& msg) {
  // A text that is empty or too long stops here: it is not stored, and the listener hears nothing.
  if (msg->msgType == MessageType::TEXT && !FitsTextLimit(msg->content)) {
    return context_.log.D("[send] failed, the lenth of message conent is not in 1 - {}",
                          SocketConfigs::kMsgContentMaxLength);
  }
  // A help response is neither stored nor followed.
  if (msg->msgType == MessageType::SUPPORT_RESPONSE) {
    // As the response is not followed, its state is the one sign that it did not go out.
    if (!Transmit(*msg)) msg->msgState = MessageState::Failed;
    return;
  }

  const Outgoing outgoing{msg, ChatOwner(context_.player)};
  // Fail also stores the message, so one written while offline is kept as a failed row.
  if (!connection_.IsConnected()) return Fail(outgoing, kNotConnected, kNotConnectedText);

  msg->msgState = MessageState::Sending;
  // Listed before the write starts, so that a teardown or timeout during the write finds the
  // message and reports it.
  sendingMsgList_.push_back(outgoing);
  Save(outgoing, [this, outgoing](bool stored) {
    // The connection may have ended meanwhile, which has reported the message already.
    if (outgoing.msg->msgState != MessageState::Sending) return;
    // The row comes first because Acknowledge looks it up to mark it as sent; a message that could
    // not be stored is not transmitted.
    if (stored && Transmit(*outgoing.msg)) return;
    // Taken off the list before it fails, or the next timeout check or teardown would report it
    // again.
    StopFollowing(outgoing.msg->messageid);
    Fail(outgoing, kIoError, kIoErrorText);
  });
  // The local copy keeps the listener alive if the call leads to its being replaced.
  if (const auto listener = listener_) listener->OnStartSend(msg);
}

void MsgSocket::DelRequestMsg(const std::string& userid, const std::string& guildid) {
  context_.log.D("用户不在公会 userid：{} guildid:{} 开始删除此用户请求帮助消息", userid, guildid);
  store_->database.ExecuteNonQueryAsync(
      [userid, guildid](MessageDao& dao) { dao.DelAllQuitGuildRequestHelpMsg({userid}, guildid); });
}

void MsgSocket::NoticeReceiveMsg(const wire::Package& package) {
  context_.log.I("[receive] pkg => {}", package.type());
  switch (static_cast<PackageType>(package.type())) {
    case PackageType::Chat: {
      const auto message = Unpack<wire::Message>(package);
      const MessageType type = ChatType(message);
      // A help response is added to its request instead of being received as a message of its own.
      return type == MessageType::SUPPORT_RESPONSE ? ReceiveHelp(message) : Receive(message, type);
    }
    case PackageType::Reply:
      return Acknowledge(Unpack<wire::MessageReply>(package));
    case PackageType::System: {
      const auto message = Unpack<wire::Message>(package);
      const bool isNote = ChatType(message) == MessageType::SYSTEM;
      context_.log.D("{}", isNote ? "GUILD_NEW_MEMBERJIONG 系统消息之加入公会" : "默认都是文本消息");
      // Everything in a System package is read as a system message, whatever type it carries; the
      // check above affects the log alone.
      return Receive(message, MessageType::SYSTEM);
    }
    default:
      return;
  }
}

void MsgSocket::CheckSendingTimeout() {
  const std::int64_t now = context_.clock();
  std::erase_if(sendingMsgList_, [&](const Outgoing& outgoing) {
    // A message is late when more than the limit has passed, not at the limit itself. The check
    // runs once a second, so the report can come about that much later.
    const bool late = now - outgoing.msg->stime > SocketConfigs::kMessageSendTimeout;
    if (late) Fail(outgoing, kSendTimedOut, "send time out");
    return late;
  });
}

void MsgSocket::UpdateSending2Failed() {
  context_.log.I("[updateSending2Failed]");
  // The list is emptied before the first failure is reported, so a listener that sends again adds
  // to a fresh list and not to the one being walked.
  for (const Outgoing& outgoing : std::exchange(sendingMsgList_, {}))
    Fail(outgoing, kNotConnected, kNotConnectedText);
}

bool MsgSocket::Transmit(const DVMessage& msg) {
  wire::Message message;
  context_.Stamp(message);
  message.set_mid(msg.messageid);
  message.set_fid(msg.fid);
  message.set_tid(msg.tid);
  message.set_type(Number(msg.msgType));
  message.set_content(msg.content);
  message.set_guild_id(context_.player.GuildId());
  // True means that the frame was queued; that the message arrived is known when its reply comes.
  return connection_.SendPackage(PackageType::Chat, message.SerializeAsString());
}

void MsgSocket::Save(const Outgoing& outgoing, std::function<void(bool)> then) {
  if (!store_) {
    context_.log.I("[messageDao] is null");
    // Without a store, `then` runs before Save returns.
    return then(false);
  }
  // The caller keeps its message, so the database's thread is given a copy.
  store_->database.ExecuteNonQueryAsync(
      [&log = context_.log, copy = outgoing.msg->Clone(), owner = outgoing.owner](MessageDao& dao) {
        SaveMessage(dao, *copy, owner, log);
      },
      std::move(then));
}

void MsgSocket::StopFollowing(const std::string& mid) {
  const auto found = std::ranges::find_if(
      sendingMsgList_, [&](const Outgoing& outgoing) { return outgoing.msg->messageid == mid; });
  // Finding nothing is normal: a late reply names a message that has already timed out.
  if (found != sendingMsgList_.end()) sendingMsgList_.erase(found);
}

void MsgSocket::Fail(const Outgoing& outgoing, int code, const char* errorMsg) {
  // The state is set first because Save copies the message, and the row must say Failed. The
  // listener is told even if that write fails. `errorMsg` is held until then, so it must be a
  // literal.
  outgoing.msg->msgState = MessageState::Failed;
  Save(outgoing, [this, msg = outgoing.msg, code, errorMsg](bool) {
    if (const auto listener = listener_) listener->OnSendFailed(msg, code, errorMsg);
  });
}

void MsgSocket::Receive(const wire::Message& message, MessageType type) {
  const MessagePtr record = ParseRecord(type, message.content(), context_.log);
  TakeEnvelope(*record, message);
  const ChatOwner owner(context_.player);
  const auto save = [&log = context_.log, record, owner](MessageDao& dao) {
    SaveMessage(dao, *record, owner, log);
  };
  // The leaver's requests are put up for deletion ahead of the note's own write. For other kinds
  // of message the cast gives null.
  if (const auto* note = dynamic_cast<const DVSystemMessage*>(record.get())) SwitchSystemMsg(*note);
  store_->database.ExecuteNonQueryAsync(save, [this, record, owner](bool stored) {
    // A message that could not be stored is not announced and does not move the sync time, which
    // leaves it to a later sync.
    if (!stored) return;
    const bool isNote = record->msgType == MessageType::SYSTEM;
    UpTime(owner, isNote ? "保存系统消息到数据库 并更新发送成功时间" : "保存消息到数据库 并更新发送成功时间",
           record->ctime);
    // An application is not written, yet its work succeeds, so the time moves on for everyone
    // while managers alone hear of it. The role is the one held at this moment.
    if (record->msgType == MessageType::APPLY_GUILD && !Manages(context_.player.myGuildRole)) {
      return context_.log.D("非管理员不接受入会申请消息{}", record->dbid);
    }
    if (const auto listener = listener_) listener->OnReceived(record);
  });
}

void MsgSocket::ReceiveHelp(const wire::Message& message) {
  const HelpResponse response = HelpResponse::Parse(message.content());
  const ChatOwner owner(context_.player);
  store_->database.ExecuteReaderAsync(
      [id = message.mid(), response, owner](MessageDao& dao) {
        return dao.CountHelp(id, response, owner.userId);
      },
      [this, message, response, owner](const std::optional<int>& counted) {
        // The request is not stored, so there is nothing to add to and the sync time stays.
        if (!counted) return;
        UpTime(owner, "MSG_RESPONSE_HELP 110 获得帮助 更新时间", message.ctime());
        // A count of 0 moves the time but is not announced, as with a response that a fetch has
        // already stored.
        if (const auto listener = listener_; listener && *counted > 0) {
          listener->OnResponseHelp(response.messageId, message.fid(), *counted);
        }
      });
}

void MsgSocket::Acknowledge(const wire::MessageReply& reply) {
  const ChatOwner owner(context_.player);
  if (reply.type() == Number(MessageType::SUPPORT_RESPONSE)) {
    // There is nothing to store, but the time must not move past messages that still wait for the disk.
    const auto moveOn = [this, owner, reply](bool stored) {
      if (stored) UpTime(owner, "MSG_RESPONSE_HELP 110 给予帮助的消息发送成功更新时间", reply.ctime());
    };
    // The empty work takes its turn behind the writes queued earlier, and `moveOn` follows it.
    return store_->database.ExecuteNonQueryAsync([](MessageDao&) {}, moveOn);
  }

  // Done at once, not after the database's work, or the message could time out while its
  // acknowledgement waits in the queue.
  StopFollowing(reply.mid());
  const auto markSent = [reply, owner](MessageDao& dao) -> std::optional<MessagePtr> {
    const MessagePtr stored = dao.GetMessage(reply.mid(), owner.userId);
    if (!stored) return std::nullopt;
    // The `ctime` stamped by the local clock gives way to the one in the reply, and that is what
    // moves the sync time below. A row marked as failed by a timeout becomes Sent here as well.
    stored->ctime = static_cast<std::int64_t>(reply.ctime());
    stored->msgState = MessageState::Sent;
    dao.UpdateMessage(*stored, owner.userId);
    return stored;
  };
  store_->database.ExecuteReaderAsync(markSent, [this, owner](const std::optional<MessagePtr>& stored) {
    if (!stored) return;
    context_.log.D("updateMessage noticeSendSuccess{}", (*stored)->dbid);
    context_.log.D("更新消息到数据库{}", (*stored)->dbid);
    UpTime(owner, "更新消息到数据库 更新时间", (*stored)->ctime);
    if (const auto listener = listener_) listener->OnSendSuccess(*stored);
  });
}

// The help requests of a member go when the member does.
void MsgSocket::SwitchSystemMsg(const DVSystemMessage& note) {
  // Other events need no change to the stored requests. The member concerned is `setUserid`.
  switch (static_cast<ClubEvent>(note.type)) {
    case ClubEvent::Removed:
      context_.log.D("REMOVE_MEMBER 系统消息之管理员将{}踢出公会", note.setUserid);
      return DelRequestMsg(note.setUserid, note.guildid);
    case ClubEvent::Left:
      context_.log.D("GUILD_QUIT 系统消息之{}退出公会", note.setUserid);
      return DelRequestMsg(note.setUserid, note.guildid);
    default:
      return;
  }
}

// Callers come here from a database continuation, once their work has succeeded. `cause` serves
// the log alone.
void MsgSocket::UpTime(const ChatOwner& owner, std::string_view cause, std::uint64_t ctime) {
  context_.log.I("{}upTime：{}", cause, ctime);
  store_->syncPoint.UpTime(owner, static_cast<std::int64_t>(ctime));
}

}  // namespace ladle::club_client
