// Builds chat records from what the server or the store holds.
#pragma once

#include <string>

#include "club_client/common/log_utils.h"
#include "club_client/protocol/OfflineMessage.pb.h"
#include "club_client/records/dv_message.h"

namespace ladle::club_client {

// The record of the class that `type` calls for, filled from `content` with its extra data still escaped.
// Throws base::FormatError where the class's reader does.
MessagePtr ParseRecord(MessageType type, std::string content, const LogUtils& log);

// Takes one level of escaping off the extra data of a help request or a system note.
void ParseExtentInfo(DVMessage& record, const LogUtils& log);

// Gives `record` the ids and the time of a message that the server holds.
void TakeEnvelope(DVMessage& record, const wire::Message& message);

// The type that a message has in the chat, where all that is not understood is a text.
MessageType ChatType(const wire::Message& message);

}  // namespace ladle::club_client
