// The messages that the server keeps: the chat, system notes, applications, invitations and gifts.
#pragma once

#include <string>

#include "club_client/protocol/Socket.pb.h"
#include "club_server/service/world.h"

namespace ladle::club_server {

// Stores a message from the socket and relays it to the other members. One that is sent again is only
// acknowledged again.
wire::MessageReply Chat(World& world, const std::string& senderId, wire::Message message);

// An application, an invitation or a gift.
void SendMail(World& world, const wire::Message& request);
void SendNote(World& world, const wire::Message& request);

// Those strictly later than asked, earliest first.
wire::MessageListResponse ListMessages(World& world, const wire::MessageGetRequest& request);
// The latest few, for a player who has none. They are followed by the help given since the first of them.
wire::MessageListResponse ListValidMessages(World& world, const wire::MessageGetValidRequest& request);

void HandleMessage(World& world, const wire::MessageHandleRequest& request);
void HandleMessages(World& world, const wire::MessageHandleListRequest& request);

}  // namespace ladle::club_server
