// How the answer to each action is read, and the texts that report it.
#pragma once

#include <string_view>

#include <google/protobuf/message_lite.h>

#include "club_client/protocol/url_configs.h"
#include "net/result.h"
#include "net/signed_transport.h"

namespace ladle::club_client {

struct Reply {
  net::Result result;
  // Whether the answer message was filled.
  bool parsed = false;
};

// The name of the operation that sends `action`, for the log.
std::string_view OperationName(Action action);

// `message` takes the answer of an action that has one, and is null for the others.
Reply ReadReply(Action action, const net::WebAnswer& answer, google::protobuf::MessageLite* message);

}  // namespace ladle::club_client
