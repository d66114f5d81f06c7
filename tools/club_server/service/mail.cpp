/*
 * Takes in chat, mail and notes, lists what is still open, and settles it. What comes in is
 * checked and then stored in the messages table; chat and applications are also pushed. The
 * handled column is the shared state: the lists leave handled rows out, and deleting, rejecting or
 * joining a club sets it. Accepting goes by way of Admit, so joining by message obeys the same
 * limits on level and room as joining directly.
 */
#include "club_server/service/mail.h"

#include <cstdint>

#include <fmt/ranges.h>

#include "club_client/records/dv_message.h"
#include "club_server/service/clubs.h"

namespace ladle::club_server {
namespace {

using club_client::MessageAction;

// The game's note to a player who was removed while away. It names the rewards that are still owed.
constexpr auto kRemovalNotice = static_cast<ClubEvent>(500);

MessageType TypeOf(const wire::Message& message) { return static_cast<MessageType>(message.type()); }

// Gives a list of types as one bound value for json_each: 3 and 7 become [3,7], and no types
// become [], which matches nothing.
std::string JsonArray(const auto& numbers) { return fmt::format("[{}]", fmt::join(numbers, ",")); }

club_client::DVSystemMessage ReadNote(const wire::Message& message) {
  club_client::DVSystemMessage note;
  Require(note.ParseJsonContent(message.content()), Status::BadRequest, "the note is unreadable");
  return note;
}

// Clients act on these notes, so nobody may send one about something that they could not have done.
void RequireMayNote(const World& world, const wire::Message& message) {
  const club_client::DVSystemMessage note = ReadNote(message);
  const auto event = static_cast<ClubEvent>(note.type);
  if (event == ClubEvent::Removed || event == kRemovalNotice) {
    // The note follows the removal: the sender must manage the club, and the player must be out of
    // it already.
    world.Manager(message.fid(), message.tid());
    Require(world.Player(note.setUserid).guild_id() != message.tid(), Status::Conflict,
            "the player is still a member");
  } else if (event == ClubEvent::Joined || event == ClubEvent::Left) {
    Require(note.setUserid == message.fid(), Status::Forbidden, "a member may say that only of themselves");
  } else if (event == ClubEvent::Dismissed) {
    world.President(message.fid(), message.tid());
  }
}

void RequireToOwnClub(const World& world, const wire::Message& message) {
  // The sender must still be a member, so a note of leaving or dismissing has to come before the
  // act itself.
  world.Member(message.fid(), message.tid());
  Require(message.guild_id() == message.tid(), Status::BadRequest, "the message names two clubs");
  if (TypeOf(message) == MessageType::SYSTEM) RequireMayNote(world, message);
}

bool IsChatType(MessageType type) {
  return type == MessageType::TEXT || type == MessageType::EMOTE || type == MessageType::SYSTEM ||
         type == MessageType::SUPPORT_REQUEST || type == MessageType::SUPPORT_RESPONSE;
}

void Relay(World& world, wire::Message& message) {
  Require(IsChatType(TypeOf(message)), Status::BadRequest, "the chat does not carry that type");
  RequireToOwnClub(world, message);
  world.Store(message);
  for (const wire::Player& member : world.Members(message.tid())) {
    if (member.user_id() != message.fid()) world.Push(member.user_id(), PackageType::Chat, message);
  }
}

// Messages to a player are that player's to handle, and those to a club its managers'. A note may also be
// deleted by the player whom it concerns.
void RequireMayHandle(const World& world, const wire::Message& message, const std::string& userId) {
  const MessageType type = TypeOf(message);
  // The last branch reads the note for SYSTEM messages alone, since other contents need not parse
  // as one.
  if (type == MessageType::INVITATION || type == MessageType::GIFT) {
    Require(message.tid() == userId, Status::Forbidden, "the message is for another player");
  } else if (type != MessageType::SYSTEM || ReadNote(message).setUserid != userId) {
    world.Manager(userId, message.tid());
  }
}

// Answers an application or an invitation, along with its repeats.
void Decide(World& world, const wire::Message& message, bool accept) {
  const bool application = TypeOf(message) == MessageType::APPLY_GUILD;
  Require(application || TypeOf(message) == MessageType::INVITATION, Status::BadRequest,
          "the message asks nothing");
  // HandleMessage finds answered messages too, so it is here that an open one is required.
  Require(!world.Messages("mid = ? AND NOT handled", message.mid()).empty(), Status::Conflict,
          "the message was answered already");
  // The joining player is the sender of an application but the receiver of an invitation. Nothing
  // is marked here, because Seat does that once the player is in; if Admit refuses, say for a full
  // club, the message stays open.
  if (accept) return Admit(world, application ? message.fid() : message.tid(), message.guild_id());
  // Rejecting an application closes that applicant's alone: the last value is 1, NOT 1 is false,
  // so fid must match. For an invitation it is 0, NOT 0 is true, and this player's invitations to
  // this club are closed whoever sent them.
  world.sql.Execute(
      "UPDATE messages SET handled = TRUE WHERE type = ? AND guild = ? AND tid = ? AND (fid = ? OR NOT ?)",
      message.type(), message.guild_id(), message.tid(), message.fid(), int{application});
}

}  // namespace

wire::MessageReply Chat(World& world, const std::string& senderId, wire::Message message) {
  Require(message.fid() == senderId, Status::Forbidden, "the sender is not the one who signed in");
  // A client that saw no reply may send again. The same mid from the same sender is answered from
  // the stored message, which is not stored or pushed twice.
  if (const auto earlier = world.Messages("mid = ? AND fid = ?", message.mid(), senderId); !earlier.empty()) {
    message = earlier.front();
  } else {
    Relay(world, message);
  }
  wire::MessageReply reply;
  reply.set_mid(message.mid());
  reply.set_ctime(message.ctime());
  reply.set_type(message.type());
  return reply;
}

void SendMail(World& world, const wire::Message& request) {
  const MessageType type = TypeOf(request);
  if (type == MessageType::APPLY_GUILD) {
    Require(request.guild_id() == request.tid(), Status::BadRequest, "the message names two clubs");
    RequireEligible(world.Player(request.fid()), world.Guild(request.tid()));
  } else if (type == MessageType::INVITATION) {
    world.Manager(request.fid(), request.guild_id());
    RequireEligible(world.Player(request.tid()), world.Guild(request.guild_id()));
  } else {
    Require(type == MessageType::GIFT, Status::BadRequest, "that type is not sent as mail");
    world.Member(request.fid(), request.guild_id());
    world.Member(request.tid(), request.guild_id());
  }

  wire::Message message = request;
  world.Store(message);
  // Invitations and gifts are not pushed; their receivers find them through ListMessages.
  if (type != MessageType::APPLY_GUILD) return;
  for (const wire::Player& member : world.Members(message.tid())) {
    if (Manages(GetPlayerRole(member.role()))) world.Push(member.user_id(), PackageType::Chat, message);
  }
}

void SendNote(World& world, const wire::Message& request) {
  Require(TypeOf(request) == MessageType::SYSTEM, Status::BadRequest, "the message is not a note");
  RequireToOwnClub(world, request);
  wire::Message message = request;
  // Unlike a note sent through Chat, this one is stored without being pushed to the members.
  world.Store(message);
}

wire::MessageListResponse ListMessages(World& world, const wire::MessageGetRequest& request) {
  wire::MessageListResponse response;
  // The time is exclusive: a client that passes the ctime of its last message does not get that
  // one again.
  Fill(
      response.mutable_list(),
      world.Messages(
          "tid = ? AND ctime > ? AND NOT handled AND type IN (SELECT value FROM json_each(?)) ORDER BY ctime",
          request.tid(), static_cast<std::int64_t>(request.ctime()), JsonArray(request.type())));
  return response;
}

wire::MessageListResponse ListValidMessages(World& world, const wire::MessageGetValidRequest& request) {
  wire::MessageListResponse response;
  // The inner query goes newest first so that the limit keeps the latest, and the outer one sorts
  // by time. Of messages at 10, 20, 30 and 40 with a count of 2, it picks 40 and 30 and lists 30,
  // 40.
  Fill(response.mutable_list(),
       world.Messages("ctime IN (SELECT ctime FROM messages WHERE tid = ? AND NOT handled AND type IN "
                      "(SELECT value FROM json_each(?)) ORDER BY ctime DESC LIMIT ?) ORDER BY ctime",
                      request.gid(), JsonArray(request.validtype()), request.count()));
  // list(0) below needs an entry. It is the oldest one listed, so in the example above the help
  // added is that given after 30.
  if (response.list().empty()) return response;
  // The next sync starts after this list, so the help given meanwhile is told now or never. It goes as
  // messages of its own, which a client that is told of them again knows by their ids.
  Fill(response.mutable_list(),
       world.Messages("tid = ? AND type = ? AND ctime > ? AND NOT handled ORDER BY ctime", request.gid(),
                      Number(MessageType::SUPPORT_RESPONSE),
                      static_cast<std::int64_t>(response.list(0).ctime())));
  return response;
}

void HandleMessage(World& world, const wire::MessageHandleRequest& request) {
  const auto found = world.Messages("mid = ?", request.message_id());
  Require(!found.empty(), Status::NotFound, "there is no such message");
  RequireMayHandle(world, found.front(), request.user_id());

  const auto action = static_cast<MessageAction>(request.action());
  if (action == MessageAction::Delete) {
    // The row stays, so Chat still recognises a repeat of a deleted message.
    return world.sql.Execute("UPDATE messages SET handled = TRUE WHERE mid = ?", request.message_id());
  }
  Require(action == MessageAction::Accept || action == MessageAction::Reject, Status::BadRequest,
          "there is no such action");
  Decide(world, found.front(), action == MessageAction::Accept);
}

void HandleMessages(World& world, const wire::MessageHandleListRequest& request) {
  // Goes in order, and an earlier entry can settle a later one: once a player's first application
  // is accepted, accepting their second is refused as answered.
  for (const wire::MessageHandleRequest& each : request.list()) HandleMessage(world, each);
}

}  // namespace ladle::club_server
