/*
 * Chooses the record class by message type and lets that class read its own content. A record from
 * ParseRecord still has its extra data escaped and lacks the server's ids, so ParseExtentInfo and
 * TakeEnvelope complete it.
 */
#include "club_client/records/record_factory.h"

#include <utility>

namespace ladle::club_client {
namespace {

template <class Record>
MessagePtr ParseAs(std::string content, const LogUtils& log) {
  auto record = std::make_shared<Record>();
  // The reader moves the text into the record before parsing, so the log can still show it after
  // `content` is spent. An unreadable record is returned all the same, with its fields at their
  // defaults.
  if (!record->ParseJsonContent(std::move(content))) log.E("unreadable content: {}", record->content);
  return record;
}

}  // namespace

MessagePtr ParseRecord(MessageType type, std::string content, const LogUtils& log) {
  switch (type) {
    case MessageType::SUPPORT_REQUEST:
      return ParseAs<DVHelpMessage>(std::move(content), log);
    case MessageType::SYSTEM:
      return ParseAs<DVSystemMessage>(std::move(content), log);
    case MessageType::APPLY_GUILD:
      // Has to come before the next line, which moves `content` away.
      log.D("当前需要解析的扩展字段:{}", content);
      return ParseAs<DVApply2JoinMessage>(std::move(content), log);
    case MessageType::EMOTE:
      return std::make_shared<DVEmoteMessage>(std::move(content));
    default:
      // The type is kept, so a SUPPORT_RESPONSE arrives here as a plain record with its JSON
      // unread.
      return std::make_shared<DVMessage>(type, std::move(content));
  }
}

void ParseExtentInfo(DVMessage& record, const LogUtils& log) {
  // The cast gives null for other classes, so this does nothing to a text or an emote.
  if (auto* help = dynamic_cast<DVHelpMessage*>(&record); help && !help->ParseExtentInfo()) {
    log.D("帮助消息解析失败不处理：{}", help->extentInfo);
  }
  if (auto* note = dynamic_cast<DVSystemMessage*>(&record); note && !note->ParseExtentInfo()) {
    log.D("系统消息解析失败不处理：{}", note->extents);
  }
}

void TakeEnvelope(DVMessage& record, const wire::Message& message) {
  // Replaces the id that some constructors make up, so that the record carries the one the server
  // knows.
  record.messageid = message.mid();
  record.fid = message.fid();
  record.tid = message.tid();
  record.guildid = message.guild_id();
  record.ctime = static_cast<std::int64_t>(message.ctime());
  record.msgState = MessageState::Sent;
}

MessageType ChatType(const wire::Message& message) {
  switch (const auto type = static_cast<MessageType>(message.type())) {
    case MessageType::SUPPORT_REQUEST:
    case MessageType::SUPPORT_RESPONSE:
    case MessageType::EMOTE:
    case MessageType::SYSTEM:
    case MessageType::APPLY_GUILD:
      return type;
    default:
      return MessageType::TEXT;
  }
}

}  // namespace ladle::club_client
