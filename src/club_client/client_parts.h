// The inside of one client. Each part is destroyed, and its threads joined, before those that it uses.
#pragma once

#include <utility>

#include "club_client/api/request_helper_web.h"
#include "club_client/chat/message_handler.h"
#include "club_client/client_options.h"
#include "club_client/common/client_context.h"

namespace ladle::club_client {

struct ClientParts {
  explicit ClientParts(ClientOptions options)
      : context{.clock = std::move(options.clock)},
        api(context, std::move(options.baseUrl), std::move(options.http)),
        chat(context, api, std::move(options.dataPath), std::move(options.link)) {}

  ClientContext context;
  RequestHelperWeb api;
  MessageHandler chat;
};

}  // namespace ladle::club_client
