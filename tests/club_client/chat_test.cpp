// The chat against a scripted socket and clock.
#include <filesystem>

#include <gmock/gmock.h>

#include "base/guid.h"
#include "club_client/protocol/Socket.pb.h"
#include "support/scripted_club.h"

namespace ladle::club_client {
namespace {

using test::Contents;
using test::MakeMessage;
using testing::ElementsAre;
using testing::StartsWith;

// Nothing here waits for real time or a real network: a test sets the clock, fires link events or
// pushes packages by hand, and then calls Settle to collect the lines reported since the last
// call.
struct ChatTest : testing::Test, test::ScriptedClub {
  std::vector<std::string> TickAt(std::int64_t time) {
    // The clock has to move before the tick, because the tick handlers compare against it.
    now = time;
    link->events.tick();
    return Settle();
  }

  // Plays the server confirming a message. The reply is matched by the message's id, and its ctime
  // is the server's time, which replaces the local one.
  void Acknowledge(const DVMessage& msg, std::int64_t ctime) const {
    wire::MessageReply reply;
    reply.set_mid(msg.messageid);
    reply.set_ctime(ctime);
    reply.set_type(Number(msg.msgType));
    Push(PackageType::Reply, reply);
  }

  // Unwraps the newest frame: two bytes of length, then a Package, whose data is the Inner
  // message. At least one frame must have been written since the list was last cleared.
  template <class Inner>
  Inner LastWritten() const {
    wire::Package package;
    package.ParseFromString(link->written.back().substr(2));
    Inner inner;
    inner.ParseFromString(package.data());
    return inner;
  }

  // The time from which the next sync asks.
  std::int64_t LastMessageTime() {
    // Sends a real history request and reads the time from it. A time must already be known, since
    // a client without one asks with MessageGetValidRequest instead.
    me->club.GetAllHistoryMessage(test::ClubPlayer::kWindowMinutes, 0);
    return http->LastRequest<wire::MessageGetRequest>().ctime();
  }

  void AnswerWith(const std::vector<wire::Message>& messages) const {
    wire::MessageListResponse list;
    list.mutable_list()->Add(messages.begin(), messages.end());
    http->Answer(list);
  }

  // Returns a copy of the oldest history entry, so a test that keeps it does not see later
  // changes. It throws if the history is empty or that entry is not a help request.
  DVHelpMessage StoredRequest() { return dynamic_cast<DVHelpMessage&>(*me->History().at(0)); }

  wire::Message Request(const std::string& mid, const std::string& fid, int target = 5) const {
    return MakeMessage(mid, MessageType::SUPPORT_REQUEST, DVHelpMessage(1, target, R"({"a":1})").content, now,
                       fid);
  }

  // Each response gets an id of its own, so two with the same count are two separate gifts. Its
  // time is one past the present, which puts it after a request made now.
  wire::Message Response(const std::string& request, int count) const {
    return MakeMessage(base::NewGuid(), MessageType::SUPPORT_RESPONSE,
                       HelpResponse{request, count}.ToJsonContent(), now + 1, "bo");
  }
};

TEST_F(ChatTest, TriesThreeTimesAtTheAddressFirstResolved) {
  Become(PlayerRole::GUILD_MEMBER);
  me->club.SetSociketIP("chat.test");
  me->club.StartConnect();
  EXPECT_FALSE(me->club.IsConnected() || me->club.IsDisconnected());
  link->events.resolved("10.0.0.1");
  // The first attempt is already under way, so three refusals use up that one and two retries. The
  // queue runs after each refusal so that the next one meets a new attempt.
  for (int attempt = 0; attempt < 3; ++attempt) {
    link->events.closed("refused");
    queue.RunPending();
  }
  EXPECT_THAT(Settle(), ElementsAre("connecting", "no connection 204 Can not connect to server"));
  EXPECT_TRUE(me->club.IsDisconnected());
  // The name is used only until it resolves: the second attempt goes straight to the address.
  EXPECT_THAT(link->attempts, ElementsAre(testing::FieldsAre("chat.test", 51319, 15'000, 1000),
                                          testing::FieldsAre("10.0.0.1", 51319, 15'000, 1000), testing::_));
}

TEST_F(ChatTest, FetchesWhatWasSaidWhileItCouldNotConnect) {
  Become(PlayerRole::GUILD_MEMBER);
  me->club.StartConnect();
  // Refuses until the client itself gives up, so the number of attempts does not matter here.
  while (!me->club.IsDisconnected()) {
    link->events.closed("refused");
    queue.RunPending();
  }
  AnswerWith({MakeMessage("m1", MessageType::TEXT, "meanwhile", 20)});
  me->club.StartConnect();
  // No Sync is called: the successful connection alone triggers the fetch, so the answer has to be
  // in place before it.
  link->events.connected();
  Settle();
  EXPECT_THAT(Contents(me->History()), ElementsAre("meanwhile"));
}

TEST_F(ChatTest, SignsInBeatsAfterAMinuteAndDropsAServerSilentForThree) {
  Connect();
  EXPECT_EQ(LastWritten<wire::SignIn>().ShortDebugString(),
            R"(app_key: "test-key" platform: 1 group_id: "g1" user_id: "me")");
  link->written.clear();
  const std::int64_t start = now;
  // The minute must be exceeded, not just reached: 60'000 ms sends nothing, 60'001 sends one
  // heartbeat, and the tick a millisecond later does not add another.
  TickAt(start + 60'000);
  EXPECT_THAT(link->written, ElementsAre());
  TickAt(start + 60'001);
  TickAt(start + 60'002);
  EXPECT_THAT(link->written, ElementsAre(EncodeFrame(PackageType::Heartbeat)));

  // Even an empty frame is a sign of life.
  link->events.received(std::string(2, '\0'));
  Settle();
  // The empty frame came at 60'002, so the 180'000 ms of permitted silence last up to and
  // including 240'002. One millisecond more drops the connection.
  EXPECT_THAT(TickAt(start + 240'002), ElementsAre());
  EXPECT_THAT(TickAt(start + 240'003), ElementsAre("disconnected 0"));
  EXPECT_FALSE(link->open);
}

TEST_F(ChatTest, SendsATextOf250UnitsButNot251) {
  Connect();
  std::string pizzas;
  // Each pizza is two UTF-16 units but four bytes of UTF-8, so 125 of them make 250 units in 500
  // bytes. Counting bytes or code points would move the limit.
  for (int i = 0; i < 125; ++i) pizzas += "🍕";
  me->Say("");
  me->Say(pizzas + "!");
  me->Say(pizzas);
  // The empty text and the one of 251 units vanish without even a failure being reported.
  EXPECT_THAT(Settle(), ElementsAre("sending " + pizzas));
  EXPECT_EQ(LastWritten<wire::Message>().content(), pizzas);

  // The limit of 250 does not apply to emotes, but the two-byte frame length does: 60'000 bytes
  // fit below 65'535 and 66'000 do not. The larger one is announced as sending before it fails,
  // and nothing of it is written.
  me->club.SendMessage(std::make_shared<DVEmoteMessage>(std::string(60'000, 'x')));
  me->club.SendMessage(std::make_shared<DVEmoteMessage>(std::string(66'000, 'x')));
  EXPECT_THAT(Settle(), ElementsAre(StartsWith("sending"), StartsWith("sending"), "failed 304 IO Error!"));
  EXPECT_EQ(LastWritten<wire::Message>().content().size(), 60'000u);
}

TEST_F(ChatTest, AnAcknowledgement20SecondsLateGivesFailureThenSuccess) {
  Connect();
  const std::int64_t start = now;
  const MessagePtr msg = me->Say("hi");
  EXPECT_THAT(TickAt(start + 15'000), ElementsAre("sending hi"));
  // The time-out is reported on the first tick past 15'000 ms and only once, which the silent tick
  // at 20'000 shows.
  EXPECT_THAT(TickAt(start + 15'001), ElementsAre("failed 103 send time out"));
  EXPECT_EQ(me->History().at(0)->msgState, MessageState::Failed);
  EXPECT_THAT(TickAt(start + 20'000), ElementsAre());

  // The message must still be recognised after it has failed. The late reply turns it into a sent
  // one and gives it the server's time, from which the next sync then asks.
  Acknowledge(*msg, start + 7);
  EXPECT_THAT(Settle(), ElementsAre("sent hi"));
  EXPECT_EQ(me->History().at(0)->msgState, MessageState::Sent);
  EXPECT_EQ(me->History().at(0)->ctime, start + 7);
  EXPECT_EQ(LastMessageTime(), start + 7);
}

TEST_F(ChatTest, FailsEachMessageOnceWhenTheConnectionIsLostClosedOrAbandoned) {
  const auto failed = StartsWith("failed 104");
  Connect();
  me->Say("lost");
  link->events.closed("end of file");
  // The drop and the failure may be reported in either order, but each just once.
  EXPECT_THAT(Settle(), testing::UnorderedElementsAre("sending lost", "disconnected 0", failed));
  me->Say("offline");
  EXPECT_THAT(Settle(), ElementsAre(failed));

  Connect();
  // Removes the sign-in frame, so that an empty list at the end proves that the text never reached
  // the link.
  link->written.clear();
  me->Say("closed");
  Push(PackageType::Chat, MakeMessage("m1", MessageType::TEXT, "too late", now));
  // Closing before the queue has run overtakes both directions: the text is not written, and the
  // message already pushed is not reported.
  me->club.CloseConnection();
  EXPECT_THAT(Settle(), ElementsAre("sending closed", failed));
  EXPECT_THAT(link->written, ElementsAre());

  Connect();
  me->Say("abandoned");
  // The client goes away before it can report any outcome. The next run finds the message in its
  // history and has to show it as failed, not as still sending.
  Restart();
  Become(PlayerRole::GUILD_MEMBER);
  const MessageList history = me->History();
  EXPECT_THAT(Contents(history), ElementsAre("lost", "offline", "closed", "abandoned"));
  EXPECT_THAT(history, testing::Each(Pointee(testing::Field(&DVMessage::msgState, MessageState::Failed))));
}

TEST_F(ChatTest, AStreamArrivesWholeAByteAtATimeAndPastBadFrames) {
  Connect();
  const std::string big(3000, 'x');
  const auto frame = [](const wire::Message& message) {
    return *EncodeFrame(PackageType::Chat, message.SerializeAsString());
  };
  // Between two good messages lie a one-byte frame that is no package, a package whose data is no
  // message, and a request with no usable content. The explicit length 3 is needed because the
  // literal starts with a zero byte.
  const std::string stream = frame(MakeMessage("m1", MessageType::EMOTE, big, 9)) +
                             std::string("\x00\x01\xFF", 3) + *EncodeFrame(PackageType::Chat, "\xFF") +
                             frame(MakeMessage("m2", MessageType::SUPPORT_REQUEST, "{}", 10)) +
                             frame(MakeMessage("m3", MessageType::GIFT, "taken for a text", 5));
  for (const char byte : stream) link->events.received({byte});
  EXPECT_THAT(Settle(), ElementsAre("received " + big, "received taken for a text"));
  // History is ordered by time, not by arrival: 5 comes before 9.
  EXPECT_THAT(Contents(me->History()), ElementsAre("taken for a text", big));
  // The late message with time 5 does not move the sync time back, and the rejected request with
  // time 10 does not move it forward.
  EXPECT_EQ(LastMessageTime(), 9);
}

TEST_F(ChatTest, CountsHelpThatOthersGiveUpToTheTarget) {
  Connect();
  Push(PackageType::Chat, Request("wish", "ada"));
  // Help for a request that is not known leaves no trace, neither a report nor a count.
  Push(PackageType::Chat, Response("unknown", 1));
  Push(PackageType::Chat, Response("wish", 4));
  EXPECT_THAT(Settle(), ElementsAre(StartsWith("received"), "helped by bo with 4"));
  EXPECT_EQ(StoredRequest().received, 4);
  EXPECT_EQ(StoredRequest().extentInfo, R"({"a":1})");

  // The target is 5 and 4 have arrived, so the first gift of 3 counts as 1 and the second as
  // nothing. The fulfilled request then leaves the history.
  Push(PackageType::Chat, Response("wish", 3));
  Push(PackageType::Chat, Response("wish", 3));
  EXPECT_THAT(Settle(), ElementsAre("helped by bo with 1"));
  EXPECT_THAT(me->History(), ElementsAre());
}

TEST_F(ChatTest, CountsHelpOnceThatIsBothHeardAndFetched) {
  Connect();
  // A target of 9 leaves room for a double count to show: 1 + 2 is 3, while counting both gifts
  // twice would give 6 and still not fill the request.
  Push(PackageType::Chat, Request("wish", "ada", 9));
  const wire::Message heardFirst = Response("wish", 1);
  const wire::Message fetchedFirst = Response("wish", 2);
  Push(PackageType::Chat, heardFirst);
  AnswerWith({heardFirst, fetchedFirst});
  me->Sync();
  Push(PackageType::Chat, fetchedFirst);
  Push(PackageType::Chat, heardFirst);
  Settle();
  EXPECT_EQ(StoredRequest().received, 3);
}

TEST_F(ChatTest, CountsHelpOnceThatALaterRunFetchesAgain) {
  Connect();
  const wire::Message request = Request("wish", "ada", 9);
  const wire::Message heard = Response("wish", 1);
  Push(PackageType::Chat, request);
  Push(PackageType::Chat, heard);
  Settle();
  me->Await(CLUB_CALL(ResponseHelper, StoredRequest(), 2, ""));
  // Keeps the client's own gift as it went out, so that the server can hand it back later like
  // anyone else's.
  const auto given = LastWritten<wire::Message>();

  // Without its cache, the next run asks for everything.
  me.reset();
  // The client has been destroyed by now, so it cannot write to the folder while it is being
  // removed.
  std::filesystem::remove_all(folder.Path() / "DovekCach");
  Restart();
  Become(PlayerRole::GUILD_MEMBER);
  AnswerWith({request, heard, given});
  me->club.GetAllHistoryMessage(test::ClubPlayer::kWindowMinutes, 0);
  Settle();
  // The fetch brings one gift of 1 from bo and the client's own 2, so the sum has to be 3 again.
  EXPECT_EQ(StoredRequest().received, 3);
}

TEST_F(ChatTest, KeepsTheExtraDataOfARequestThatIsFetchedAndThenHeard) {
  Connect();
  AnswerWith({Request("wish", "ada")});
  me->Sync();
  // The same id arrives a second time, now over the live connection, and must not cost the stored
  // request its extra data.
  Push(PackageType::Chat, Request("wish", "ada"));
  Settle();
  EXPECT_EQ(StoredRequest().extentInfo, R"({"a":1})");
}

TEST_F(ChatTest, FetchesWhatWasSaidWhileTheConnectionWasLost) {
  Connect();
  Push(PackageType::Chat, MakeMessage("m1", MessageType::TEXT, "before", 10));
  link->events.closed("end of file");
  Settle();

  AnswerWith({MakeMessage("m2", MessageType::TEXT, "meanwhile", 20)});
  me->club.StartConnect();
  link->events.connected();
  // The message with time 30 arrives along with the new connection. The fetch must still ask from
  // 10, or the one from 20 would be lost.
  Push(PackageType::Chat, MakeMessage("m3", MessageType::TEXT, "after", 30));
  Settle();
  EXPECT_EQ(http->LastRequest<wire::MessageGetRequest>().ctime(), 10u);
  EXPECT_THAT(Contents(me->History()), ElementsAre("before", "meanwhile", "after"));
  EXPECT_EQ(LastMessageTime(), 30);
}

TEST_F(ChatTest, ALiveMessageDoesNotHideWhatAFailedSyncMissed) {
  Connect();
  Push(PackageType::Chat, MakeMessage("m1", MessageType::TEXT, "before", 10));
  Settle();
  // The failed sync leaves a gap after 10. If the live message moved the sync time to 30, no later
  // sync would ask for what lies between.
  http->answers = {{.status = 503}};
  me->Sync();
  Push(PackageType::Chat, MakeMessage("m3", MessageType::TEXT, "after", 30));
  Settle();

  Restart();
  Become(PlayerRole::GUILD_MEMBER);
  EXPECT_EQ(LastMessageTime(), 10);
}

TEST_F(ChatTest, GivingHelpAnswersWhetherOrNotTheRequestIsStored) {
  Connect();
  Push(PackageType::Chat, Request("wish", "ada", 2));
  Settle();
  DVHelpMessage request = StoredRequest();
  // A default response stands for no answer at all. The help must then not be counted, although
  // the client is connected.
  http->answers = {net::HttpResponse()};
  EXPECT_EQ(me->Await(CLUB_CALL(ResponseHelper, request, 3, "")).code, net::kNoAnswer);
  EXPECT_EQ(StoredRequest().received, 0);

  EXPECT_TRUE(me->Await(CLUB_CALL(ResponseHelper, request, 3, "")));
  EXPECT_EQ(http->LastRequest<wire::Message>().content(), R"({"type":1,"count":3,"fname":"Chef me"})");
  // The server is told the 3 that were offered, but the chat hears only the 2 that the target
  // still had room for.
  EXPECT_EQ(HelpResponse::Parse(LastWritten<wire::Message>().content()).count, 2);

  link->written.clear();
  // For a request missing from the history the server is still asked and the call succeeds, but
  // the chat is told nothing.
  request.messageid = "not stored";
  EXPECT_TRUE(me->Await(CLUB_CALL(ResponseHelper, request, 1, "")));
  EXPECT_THAT(link->written, ElementsAre());
  request.received = request.target;
  EXPECT_EQ(me->Await(CLUB_CALL(ResponseHelper, request, 1, "")).code, 305);
}

TEST_F(ChatTest, ForgetsTheRequestsOfThoseWhoLeft) {
  Connect();
  for (const char* fid : {"ada", "bo", "cy"}) Push(PackageType::Chat, Request(fid, fid));
  // The system note names ada, which takes out her request and leaves those of bo and cy.
  Push(PackageType::System,
       MakeMessage("n1", MessageType::TEXT, DVSystemMessage("ada", 103, "", "").content, now));
  EXPECT_EQ(Settle().back(), "note 103 ada");
  EXPECT_EQ(me->History().size(), 2u);

  wire::GuildGetMembersResponse members;
  *members.add_member() = test::MakePlayer("cy", PlayerRole::GUILD_MEMBER);
  // Serves as the reply to any request without a scripted one, so the member list is there
  // whenever the client asks for it. Only cy is on it, so bo's request goes too.
  http->otherwise = test::Scrambled(members.SerializeAsString());
  Become(PlayerRole::GUILD_MEMBER);
  EXPECT_THAT(me->History(), ElementsAre(Pointee(testing::Field(&DVMessage::fid, "cy"))));
}

TEST_F(ChatTest, ApplicationsReachManagersOnlyAndAreNeverStored) {
  const wire::Message application = MakeMessage("m1", MessageType::APPLY_GUILD, R"({"username":"Ada"})", 42);
  Connect();
  Push(PackageType::Chat, application);
  EXPECT_THAT(Settle(), ElementsAre());
  // Although a plain member is not shown the application, its time still counts, so the next sync
  // does not fetch it again.
  EXPECT_EQ(LastMessageTime(), 42);

  Connect(PlayerRole::GUILD_MANAGER);
  Push(PackageType::Chat, application);
  EXPECT_THAT(Settle(), ElementsAre(StartsWith("received")));
  // A manager's sync uses two answers, one with applications and one with chat. The application
  // follows the text in the result despite its earlier time, and only the text is stored.
  AnswerWith({application});
  AnswerWith({MakeMessage("m2", MessageType::TEXT, "hi", 50)});
  const MessageList history = me->Sync();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(dynamic_cast<DVApply2JoinMessage&>(*history[1]).userName, "Ada");
  EXPECT_THAT(Contents(me->History()), ElementsAre("hi"));
}

TEST_F(ChatTest, TheFirstSyncAsksForTheLatest50AndLaterOnesForWhatFollowed) {
  Become(PlayerRole::GUILD_MEMBER);
  const wire::Message greeting = MakeMessage("m1", MessageType::TEXT, "hi", 77);
  AnswerWith({greeting});
  me->Sync();
  EXPECT_THAT(http->LastRequest<wire::MessageGetValidRequest>().ShortDebugString(),
              testing::EndsWith(R"(gid: "g1" validType: 1 validType: 2 validType: 3 count: 50)"));

  Restart();
  Become(PlayerRole::GUILD_MEMBER);
  // The server repeats the message that the client already has from its first run, and it must
  // still be listed once.
  AnswerWith({greeting});
  EXPECT_THAT(Contents(me->Sync()), ElementsAre("hi"));
  EXPECT_THAT(http->LastRequest<wire::MessageGetRequest>().ShortDebugString(),
              testing::EndsWith(R"(tid: "g1" type: 1 type: 2 type: 110 type: 3 ctime: 77)"));
}

TEST_F(ChatTest, TheHelpCoolDownStartsWhenItIsFoundFreeAndSurvivesARestart) {
  EXPECT_EQ(me->club.GetHelpMessageSendTime(120), 0);
  Restart();
  now += 30'500;
  // 120 s less 30.5 s leaves 89.5 s, which is cut to whole seconds.
  EXPECT_EQ(me->club.GetHelpMessageSendTime(120), 89);
  now += 89'100;
  // Here 0.4 s remain and are cut to 0, but the cool-down is not over, so this call must not start
  // a new one. If it did, the call 400 ms later would give 119.
  EXPECT_EQ(me->club.GetHelpMessageSendTime(120), 0);
  now += 400;
  // Exactly 120 s after the start the help is free again. Finding it so starts the next cool-down,
  // which is why the same question then gives 120.
  EXPECT_EQ(me->club.GetHelpMessageSendTime(120), 0);
  EXPECT_EQ(me->club.GetHelpMessageSendTime(120), 120);
}

}  // namespace
}  // namespace ladle::club_client
