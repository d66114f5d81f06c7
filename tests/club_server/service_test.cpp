// What the server refuses, asked in ways that the client's own checks would not let through.
#include "club_server/service/service.h"

#include <map>

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "base/gzip.h"
#include "club_client/protocol/ActivityGuild.pb.h"
#include "club_client/protocol/GuildKickoutRequest.pb.h"
#include "club_client/protocol/Socket.pb.h"
#include "club_client/protocol/url_configs.h"
#include "support/scripted_club.h"

namespace ladle::club_server {
namespace {

using namespace club_client;
using enum Action;
using enum Status;

// Builds a request from protobuf text, so a test can send any combination of fields. A typing
// error in the text is reported together with the text.
template <class Message>
std::string Encoded(const std::string& text) {
  Message message;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
  return message.SerializeAsString();
}

// The club 100001 is full, with the president ada, the managers bo and cy, and the member di. The club 100002
// of ed asks for level 9, and 100003 of flo takes applications. The player gus has no club.
struct ServiceTest : testing::Test {
  ServiceTest() {
    for (const std::string id : {"ada", "bo", "cy", "di", "ed", "flo", "gus"}) {
      // All players have level 5, which is below the 9 that ed's club asks for.
      Post(SYNC_USER_INFO, Encoded<wire::GuildSyncUserInfoRequest>("level: 5 user_id: '" + id + "'"));
    }
    for (const char* club : {"user_id: 'ada' name: 'A' type: 1", "user_id: 'ed' name: 'E' type: 1 level: 9",
                             "user_id: 'flo' name: 'F' type: 2"}) {
      // The ids are given in the order of founding, starting at 100001, so the order of this list
      // decides which club is which.
      Post(CREATE_GUILD, Encoded<wire::GuildCreateRequest>(club));
    }
    // The founder and these three fill the club up to the limit of 4.
    for (const char* id : {"bo", "cy", "di"}) Post(JOIN_GUILD, Entering(id, "100001"));
    for (const char* id : {"bo", "cy"}) Post(MODIFY_USER_ROLE, Acting("ada", id, 3));
    // Drops what the setup itself has caused, so that a test sees only its own deliveries.
    service.TakeDeliveries();
  }

  // Plays the client's part: it encrypts the body, signs what is sent and decrypts the answer. The
  // body is encrypted as given, so a test that wants compression packs it beforehand and sets the
  // header itself.
  WebResponse Post(std::string_view path, const std::string& body,
                   std::map<std::string_view, std::string> headers) {
    const std::string sent = net::SimpleXor(body, "key");
    // insert leaves existing entries alone, so headers passed by a test win over these. The
    // signature is still made with "id", and that is why a different nid no longer matches it.
    headers.insert(
        {{"x-guild-bid", "key"}, {"x-guild-nid", "id"}, {"x-guild-sn", net::GetMD5Byte(sent, "id")}});
    // A header that was not set is looked up as an empty string.
    WebResponse response =
        service.Serve({std::string(path), [&](std::string_view name) { return headers[name]; }, sent});
    // Applying the same key a second time undoes the first.
    response.body = net::SimpleXor(response.body, "key");
    return response;
  }
  WebResponse Post(Action action, const std::string& body) { return Post(MemberStr(action), body, {}); }

  // Joining, quitting and dismissing share one layout, as do removing, handing over and giving a role.
  static std::string Entering(const std::string& user, const std::string& guild) {
    return Encoded<wire::GuildJoinRequest>(fmt::format("user_id: '{}' guild_id: '{}'", user, guild));
  }
  static std::string Acting(const std::string& from, const std::string& to, int role = 0) {
    return Encoded<wire::GuildModifyUserRoleRequest>(
        fmt::format("guild_id: '100001' from_id: '{}' to_id: '{}' role: {}", from, to, role));
  }
  static std::string Mail(const std::string& from, const std::string& to, MessageType type,
                          const std::string& content = "") {
    // Each message gets a new id. To send one twice, a test has to keep the encoded text and not
    // call this again.
    wire::Message message = test::MakeMessage(base::NewGuid(), type, content, 0, from);
    message.set_tid(to);
    message.set_guild_id("100001");
    return message.SerializeAsString();
  }
  // The sender and the player whom the note is about are separate, so a test can have one player
  // send a note about another.
  static std::string Note(const std::string& from, int type, const std::string& about) {
    return Mail(from, "100001", MessageType::SYSTEM, DVSystemMessage(about, type, "", "").content);
  }

  std::string Send(ChatSession& session, PackageType type, const std::string& data = "") {
    // Receive takes the frame without its two length bytes. The data must fit in a frame, as the
    // result of EncodeFrame is used unchecked.
    return service.Receive(session, EncodeFrame(type, data)->substr(2));
  }

  test::TempFolder folder;
  // Declared after the folder, so the service is gone before its files are removed. The clock
  // stands still at 1000, so any difference between two times has to come from the service.
  Service service{{.dataDir = folder.Path(), .memberLimit = 4, .clock = [] { return 1000; }}};
};

TEST_F(ServiceTest, RefusesWhatIsNotSignedOrCannotBeRead) {
  const std::string_view path = MemberStr(GET_USER_INFO);
  const std::string body = Encoded<wire::GuildGetUserInfoRequest>("user_id: 'ada'");
  // A long run of one letter packs into very little, so the request is small when sent and too
  // large only once unpacked. The limit has to hold for the unpacked size.
  const std::string padded = Encoded<wire::GuildGetUserInfoRequest>("user_id: 'ada' app_key: '" +
                                                                    std::string(kMaxBodyBytes, 'x') + "'");
  EXPECT_EQ(Post(path, base::Gzip(body), {{"content-encoding", "gzip"}}).status, Ok);
  EXPECT_EQ(Post(path, base::Gzip(padded), {{"content-encoding", "gzip"}}).status, BadRequest);
  // The header promises gzip but the body is plain. The signature is right, so this is a bad
  // request and not an unauthorized one.
  EXPECT_EQ(Post(path, body, {{"content-encoding", "gzip"}}).status, BadRequest);
  EXPECT_EQ(Post(path, body, {{"x-guild-nid", "other"}}).status, Unauthorized);
  EXPECT_EQ(Post(path, body, {{"x-guild-bid", ""}}).status, Unauthorized);
  // The signature fits, but a lone FF is the start of a number that never ends, so no message can
  // be read from it.
  EXPECT_EQ(Post(GET_USER_INFO, "\xFF").status, BadRequest);
  // The action has a name and a path, but the server does not answer it.
  EXPECT_EQ(Post(MIGRATE_GUILD, body).status, NotFound);
}

TEST_F(ServiceTest, RefusesWhatAPlayerMayNotDoAndChangesNothing) {
  // The encoded answer is compared as a whole, so any change to a member or a role shows.
  const auto members = [&] {
    return Post(GET_GUILD_USERS, Encoded<wire::GuildGetMembersRequest>("guild_id: '100001'")).body;
  };
  const std::string before = members();
  // Forbidden means that the player lacks the right, Conflict that the state of things stands
  // against it. In "second club", di is also below the level asked for, yet gets Conflict, so
  // membership is checked before the level. Role 2 cannot be given as a role, because a club
  // changes presidents only by being handed over. Rights end at the club: ed is a president, but a
  // stranger to 100001.
  const std::tuple<const char*, Action, std::string, Status> cases[] = {
      {"full", JOIN_GUILD, Entering("gus", "100001"), Conflict},
      {"level", JOIN_GUILD, Entering("gus", "100002"), Forbidden},
      {"approval", JOIN_GUILD, Entering("gus", "100003"), Forbidden},
      {"second club", JOIN_GUILD, Entering("di", "100002"), Conflict},
      {"second founding", CREATE_GUILD, Encoded<wire::GuildCreateRequest>("user_id: 'di' name: 'D' type: 1"),
       Conflict},
      {"settings", MODIFY_GUILD,
       Encoded<wire::GuildModifyRequest>("user_id: 'di' guild_id: '100001' name: 'D' type: 1"), Forbidden},
      {"president quits", QUIT_GUILD, Entering("ada", "100001"), Conflict},
      {"manager dismisses", DISMISS_GUILD, Entering("bo", "100001"), Forbidden},
      {"stranger dismisses", DISMISS_GUILD, Entering("ed", "100001"), Forbidden},
      {"member removes", KICKOUT_GUILD, Acting("di", "bo"), Forbidden},
      {"removes an equal", KICKOUT_GUILD, Acting("bo", "cy"), Forbidden},
      {"removes the president", KICKOUT_GUILD, Acting("bo", "ada"), Forbidden},
      {"removes a stranger", KICKOUT_GUILD, Acting("ada", "ed"), Forbidden},
      {"manager promotes", MODIFY_USER_ROLE, Acting("bo", "di", 3), Forbidden},
      {"second president", MODIFY_USER_ROLE, Acting("ada", "di", 2), BadRequest},
      {"no president", MODIFY_USER_ROLE, Acting("ada", "ada", 4), Conflict},
      {"manager hands over", TRANSFER_GUILD, Acting("bo", "di"), Forbidden},
      {"hands to a stranger", TRANSFER_GUILD, Acting("ada", "gus"), Forbidden},
      {"member's notice", SEND_SYSTEM_MSG, Note("di", 500, "gus"), Forbidden},
      {"notice to a member", SEND_SYSTEM_MSG, Note("ada", 500, "di"), Conflict},
      {"notice as mail", SEND_OUTLINE_MSG, Note("di", 500, "gus"), BadRequest},
      {"member invites", SEND_OUTLINE_MSG, Mail("di", "gus", MessageType::INVITATION), Forbidden},
      {"stranger's gift", SEND_OUTLINE_MSG, Mail("gus", "di", MessageType::GIFT), Forbidden},
      {"stranger contributes", A_S_COMMIT, Encoded<wire::CommitContributeReq>("uid: 'gus' gid: '100001'"),
       Forbidden},
  };
  for (const auto& [what, action, body, status] : cases) EXPECT_EQ(Post(action, body).status, status) << what;
  EXPECT_EQ(members(), before);
  // A refused request must not announce anything to the members either.
  EXPECT_TRUE(service.TakeDeliveries().empty());
}

TEST_F(ServiceTest, ListsWhatIsStrictlyLaterAndGivesNoTimeTwice) {
  // Asks for the gifts to di that are later than the given time.
  const auto gifts = [&](std::uint64_t after) {
    wire::MessageListResponse response;
    response.ParseFromString(Post(GET_OUTLINE_MSG, Encoded<wire::MessageGetRequest>(
                                                       fmt::format("tid: 'di' type: 111 ctime: {}", after)))
                                 .body);
    return response.list();
  };
  // Both arrive while the clock shows the same time, so the service must give the second a later
  // one by itself.
  for (const char* content : {"first", "second"})
    Post(SEND_OUTLINE_MSG, Mail("bo", "di", MessageType::GIFT, content));
  const auto both = gifts(0);
  ASSERT_EQ(both.size(), 2);
  // Only strictly later messages are listed. With equal times, a client that has seen the first
  // would never get the second.
  EXPECT_THAT(gifts(both[0].ctime()), ElementsAre(testing::Property(&wire::Message::content, "second")));
}

TEST_F(ServiceTest, RelaysAMembersOwnMessageOnceToTheOthers) {
  ChatSession session;
  const std::string hello = Mail("di", "100001", MessageType::TEXT, "hello");
  // A heartbeat is answered before anyone has signed in, but a chat message is dropped without an
  // answer.
  EXPECT_NE(Send(session, PackageType::Heartbeat), "");
  EXPECT_EQ(Send(session, PackageType::Chat, hello), "");

  // Ties the session to di and the club. What follows is checked against that, not against what a
  // message says of itself.
  Send(session, PackageType::SignIn, Encoded<wire::SignIn>("user_id: 'di' group_id: '100001'"));
  // In turn, these have another sender, another club, notes of a removal and of a quitting, which
  // a member may not announce himself, and bytes that cannot be read. None of them is
  // acknowledged.
  for (const std::string& refused :
       {Mail("ada", "100001", MessageType::TEXT), Mail("di", "100002", MessageType::TEXT),
        Note("di", 102, "bo"), Note("di", 103, "bo"), std::string("\xFF")}) {
    EXPECT_EQ(Send(session, PackageType::Chat, refused), "");
  }
  const std::string acknowledgement = Send(session, PackageType::Chat, hello);
  EXPECT_NE(acknowledgement, "");
  // A client that missed the acknowledgement sends the message again. It gets the same answer, and
  // the message is not passed on a second time.
  EXPECT_EQ(Send(session, PackageType::Chat, hello), acknowledgement);
  const auto to = [](const char* id) { return testing::Field(&Delivery::userId, id); };
  // Taken once for the whole test, so it also shows that the refused messages reached nobody. di,
  // as the sender, gets no copy.
  EXPECT_THAT(service.TakeDeliveries(), ElementsAre(to("ada"), to("bo"), to("cy")));
}

}  // namespace
}  // namespace ladle::club_server
