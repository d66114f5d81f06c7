// The client's operations against a scripted server: what they refuse, send, report and remember.
#include <functional>
#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "net/signed_transport.h"
#include "support/log_capture.h"
#include "support/raw_socket.h"
#include "support/scripted_club.h"

namespace ladle::club_client {
namespace {

using test::MakeGuild;
using test::MakeMessage;
using test::MakePlayer;
using testing::ElementsAre;
using testing::Field;
using enum PlayerRole;

// Takes the result of any operation, and whether it has a payload.
struct AnyCallback {
  void operator()(const Result& result, const auto&... payload) const {
    // Reduces the payload to whether there is one, so that a single table can hold calls with
    // different result types. An empty pack folds to false, so a call without a payload reports
    // none.
    take(result, (payload.has_value() || ...) ? std::optional(0) : std::nullopt);
  }
  Callback<int> take;
};
using AnyCall = std::function<void(DVGuildAgent&, AnyCallback)>;

// Lets tables of unlike calls share one form: an AnyCall starts the operation, Report waits for
// its answer and turns it into text, and Paths shows which requests went out meanwhile.
struct OperationsTest : testing::Test, test::ScriptedClub {
  // Runs after each test, while the scripted client still exists, and fails the test if a callback
  // was answered more than once.
  ~OperationsTest() override { EXPECT_EQ(me->repeatedAnswers, 0); }

  // As "code text", with a plus for success and a star for a payload.
  std::string Report(const AnyCall& call) {
    // For example, success with a payload gives "+*200 sucess" and a refusal "204 keyword is
    // null!". The space stays even when the text is empty, so a code alone has to be compared as a
    // prefix.
    const auto outcome = me->Await([&](DVGuildAgent& club, auto done) { call(club, {done}); });
    return fmt::format("{}{}{} {}", outcome.isSucess ? "+" : "", outcome.value ? "*" : "", outcome.code,
                       outcome.msg);
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    // Cuts off the host, so only the path is compared. A URL without /v2/ makes substr throw.
    for (const auto& request : http->requests) paths.push_back(request.url.substr(request.url.find("/v2/")));
    return paths;
  }

  const GuildSettings settings{"Ladles", "badge", "about", 4, "fr", GuildJoinModle::Private};
  // The default club of MakePlayer is the one the client joins through Become, so ada is a fellow
  // member and bo belongs to none.
  const wire::Player member = MakePlayer("ada", GUILD_MEMBER);
  const wire::Player loner = MakePlayer("bo", NO_GUILD, "");
  const std::string none;
  // Passing ids[0] picks the overload for a single id and passing ids the one for a list. The two
  // report failures with different texts.
  const std::vector<std::string> ids{"a", "b"};
};

TEST_F(OperationsTest, RefusesWhatTheRoleOrTheArgumentsRuleOut) {
  // Most rows are refusals with their exact code and text. The one that starts with a plus is a
  // member asking for invitations: it succeeds with a payload and still needs no server. In the
  // first row the name is given, so it is the join mode 5 that rules the call out.
  const struct {
    PlayerRole role;
    AnyCall call;
    const char* report;
  } cases[] = {
      {NO_GUILD, CLUB_CALL(CreateGuild, {"x", "", "", 0, "", GuildJoinModle{5}}),
       "104 guildName or joinModle is invalid!"},
      {NO_GUILD, CLUB_CALL(UpdateGuildInfo, settings),
       "304 Guild SDK init failed, please try to init again!"},
      {NO_GUILD, CLUB_CALL(QuitGuild), "204 Guild SDK init failed, please try to init again!"},
      {NO_GUILD, CLUB_CALL(Apply2JoinGuild, MakeGuild("boss", GuildJoinModle::Public, 5), ""),
       "305 This guild's minLevel is 5, your level is 3"},
      {NO_GUILD, CLUB_CALL(Apply2JoinGuild, none, ""), "204 guilId is null!"},
      {NO_GUILD, CLUB_CALL(UpdateCurrentUser, 1, ""), "204 extended_info is empty!"},
      {NO_GUILD, CLUB_CALL(UpdateCurrentUser, 1, "x", -1), "204 score < 0!"},
      {NO_GUILD, CLUB_CALL(SearchGuilds, "", 1, 1), "204 keyword is null!"},
      {NO_GUILD, CLUB_CALL(GetSystemOfflineMsgList, 0), "104 myGuild is null!"},
      {NO_GUILD, CLUB_CALL(SACommitContribute, "", 0, 1, "", "", "", ""), "104 activity_id is null!"},
      {NO_GUILD, CLUB_CALL(SAFetchSeasonMember, "cup", -1, "g1"), "202 flag error!"},
      {NO_GUILD, CLUB_CALL(SAFetchSeasonGuildInfo, "cup", -1, ""), "107 guildId is null!"},
      {NO_GUILD, CLUB_CALL(SASeasonClaim, "cup", "me", -1, std::vector<std::string>()),
       "108 reward_list is null!"},
      {NO_GUILD, CLUB_CALL(SASeasonClaimRecord, "cup", "me", -1), "202 season_flag error!"},
      {GUILD_MEMBER, CLUB_CALL(CreateGuild, settings), "304 current user has join a guild!"},
      {GUILD_MEMBER, CLUB_CALL(Apply2JoinGuild, MakeGuild("boss"), ""), "304 current has joined a guild!"},
      {GUILD_MEMBER, CLUB_CALL(UpdateGuildInfo, settings), "504 Current user is not the manager!"},
      {GUILD_MEMBER, CLUB_CALL(KickoutFromGuild, member), "304 current user is not the manager!"},
      {GUILD_MEMBER, CLUB_CALL(DismissGuild), "104 current user is not president of guild!"},
      {GUILD_MEMBER, CLUB_CALL(Invitation2JoinGuild, loner), "304 current user has not power to invitation!"},
      {GUILD_MEMBER, CLUB_CALL(GetApply2JoinUserList), "204 current user has not power!"},
      {GUILD_MEMBER, CLUB_CALL(HandleApply2JoinMsg, {"m1"}, true), "304 current user has not power!"},
      {GUILD_MEMBER, CLUB_CALL(GetInvitation2JoinGuildList), "+*200 当前玩家已加入公会，直接返回成功"},
      {GUILD_MEMBER, CLUB_CALL(ResponseHelper, {}, 1, ""),
       "204 The connection with server had desconnected!"},
      {GUILD_MANAGER, CLUB_CALL(KickoutFromGuild, MakePlayer("ada", GUILD_MANAGER)),
       "604 current user no power!"},
      {GUILD_MANAGER, CLUB_CALL(KickoutFromGuild, MakePlayer("boss", NO_GUILD)),
       "504 the user is president, can not kickout!"},
      {GUILD_MANAGER, CLUB_CALL(TransferGuild, member),
       "304 current user is not the president of the guild!"},
      {GUILD_MANAGER, CLUB_CALL(AddGuildManager, member),
       "204 current user have no power, guild is null or is not the president!"},
      {GUILD_MANAGER, CLUB_CALL(Invitation2JoinGuild, member), "204 player is null or has join a guild!"},
      {GUILD_MANAGER, CLUB_CALL(Invitation2JoinGuild, MakePlayer("bo", NO_GUILD, "", 1)),
       "305 This guild's minLevel is 2, player's level is 1"},
      {GUILD_PRESIDENT, CLUB_CALL(AddGuildManager, loner), "304 no power, you are not a same guile!"},
      {GUILD_PRESIDENT, CLUB_CALL(AddGuildManager, MakePlayer("me", GUILD_PRESIDENT)),
       "504 can not set for your self!"},
      {GUILD_PRESIDENT, CLUB_CALL(AddGuildManager, MakePlayer("ada", GUILD_PRESIDENT)),
       "604 the play is the guild president!"},
      {GUILD_PRESIDENT, CLUB_CALL(DelGuildManager, MakePlayer("ada", GUILD_PRESIDENT)),
       "604 the player is the guild president!"},
  };
  for (const auto& [role, call, report] : cases) {
    // Sets the role afresh, so a row does not depend on what the row before it left behind.
    Become(role);
    EXPECT_EQ(Report(call), report);
    // The decision must fall before anything is sent, so a refused call leaves no request behind.
    EXPECT_THAT(Paths(), ElementsAre()) << report;
  }
}

TEST_F(OperationsTest, EveryCallAnswersOnceHoweverTheServerFails) {
  // Reports are compared as prefixes, so "4000" accepts any text after the code. A plus in the
  // second column marks calls that can do without content, such as lists that may be empty, while
  // those that need a record fail with 2001. GetAllHistoryMessage gives the same success in each
  // column, because it does not depend on the server's answer.
  const struct {
    PlayerRole role;
    AnyCall call;
    // With no answer, with an empty one, and with rubbish.
    std::array<const char*, 3> reports;
  } cases[] = {
      {NO_GUILD, CLUB_CALL(StartGuildInit), {"4000 获取公会中的玩家信息失败 4000", "2001", "204"}},
      {NO_GUILD, CLUB_CALL(CreateGuild, settings), {"4000 创建公会失败 ", "2001", "204"}},
      {NO_GUILD, CLUB_CALL(Apply2JoinGuild, MakeGuild("boss"), ""), {"-1 加入公会失败 4000", "2001", "204"}},
      {NO_GUILD,
       CLUB_CALL(Apply2JoinGuild, std::string("g1"), ""),
       {"4000 获取公会信息失败 4000", "2001", "204"}},
      {NO_GUILD, CLUB_CALL(GetGuildInfo, "g1"), {"4000", "2001", "204"}},
      {NO_GUILD, CLUB_CALL(GetPlayerInfo, "ada"), {"4000", "2001", "204"}},
      {NO_GUILD, CLUB_CALL(DelMsg, ids[0]), {"4000 处理离线消息失败 4000", "+2001", "+200"}},
      {NO_GUILD, CLUB_CALL(SASeasonClaim, "cup", "me", 0, ids[0]), {"4000", "+2001", "+200"}},
      {GUILD_MANAGER, CLUB_CALL(HandleApply2JoinMsg, {"m1"}, true), {"4000", "+2001", "+200"}},
      {NO_GUILD, CLUB_CALL(SyncPlayerInfo, 1, "", "", ""), {"4000 同步玩家信息失败 4000", "+2001", "+200"}},
      {NO_GUILD, CLUB_CALL(UpdateCurrentUser, 1, "x"), {"4000", "+2001", "+200"}},
      {NO_GUILD, CLUB_CALL(GetRecommondedGuilds, 1, 1), {"4000", "+2001 http sucess", "204"}},
      {NO_GUILD, CLUB_CALL(SearchGuilds, "x", 1, 1), {"4000", "+2001", "200 搜索公会失败 200"}},
      {NO_GUILD, CLUB_CALL(GetRecommondedPlayers, 1, 1), {"4000", "+2001", "204"}},
      {NO_GUILD, CLUB_CALL(SearchPlayers, "x", 1, 1), {"4000", "+2001", "204"}},
      {NO_GUILD, CLUB_CALL(GetAllMembersWithGuild, "g1"), {"4000", "+2001", "204"}},
      {NO_GUILD,
       CLUB_CALL(GetRankingSorce, "r", 0, 1, ""),
       {"4000", "+*2001 [getRankingSorce] sucess:2001", "204"}},
      {NO_GUILD, CLUB_CALL(GetInvitation2JoinGuildList), {"4000", "+2001 getOfflineMsgs http sucess", "204"}},
      {NO_GUILD, CLUB_CALL(HandleInvitation2JoinMsg, {"m1"}, false), {"4000", "+2001", "+200"}},
      {NO_GUILD, CLUB_CALL(GetGiftsMsgList), {"4000", "+2001", "204"}},
      {NO_GUILD, CLUB_CALL(DelMsg, ids), {"4000 处理批量离线消息失败 4000", "+2001", "+200"}},
      {NO_GUILD, CLUB_CALL(SAGetSeasonFlag, "cup", "me"), {"4000 失败 4000", "+*2001", "204"}},
      {NO_GUILD, CLUB_CALL(SAFetchSeasonMember, "cup", 0, "g1"), {"4000", "+*2001", "204"}},
      {NO_GUILD, CLUB_CALL(SAFetchSeasonGuildInfo, "cup", 0, "g1"), {"4000", "+*2001", "204"}},
      {NO_GUILD, CLUB_CALL(SASeasonClaimRecord, "cup", "me", 0), {"4000", "+*2001", "204"}},
      {NO_GUILD, CLUB_CALL(SASeasonClaim, "cup", "me", 0, ids), {"4000", "+2001", "+200"}},
      {NO_GUILD,
       CLUB_CALL(SACommitContribute, "cup", 0, 1, "me", "g1", "", ""),
       {"4000", "+2001", "+200 [saCommitContribute] sucess:200"}},
      {GUILD_MEMBER, CLUB_CALL(QuitGuild), {"4000 退出公会 4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(QuitGuild), {"304 can not transfer guild to other user!", "+2001", "304"}},
      {GUILD_PRESIDENT, CLUB_CALL(UpdateGuildInfo, settings), {"4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(AddGuildManager, member), {"4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(TransferGuild, member), {"4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(KickoutFromGuild, member), {"4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(DismissGuild), {"4000", "+2001", "+200"}},
      {GUILD_PRESIDENT,
       CLUB_CALL(Invitation2JoinGuild, loner),
       {"4000 发送离线消息失败 4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(GetApply2JoinUserList), {"4000", "+2001", "204"}},
      {GUILD_PRESIDENT,
       CLUB_CALL(SendOfflineSystemMsg, "ada", 500, "", ""),
       {"4000 发送离线系统消息失败 4000", "+2001", "+200"}},
      {GUILD_PRESIDENT, CLUB_CALL(GetSystemOfflineMsgList, 0), {"4000", "+2001", "204"}},
      {GUILD_PRESIDENT,
       CLUB_CALL(GetAllHistoryMessage, 1, 0),
       {"+*200 sucess", "+*200 sucess", "+*200 sucess"}},
  };
  // The order has to match the three reports of a row. The last body is well scrambled but cannot
  // be parsed as a message.
  const std::array responses{net::HttpResponse(), test::Scrambled(""), test::Scrambled("\xFF\xFF")};
  const test::LogCapture capture;
  for (const auto& row : cases) {
    for (std::size_t i = 0; i < responses.size(); ++i) {
      // Needed for each response and not just for each row, since a success such as leaving or
      // dismissing the club changes the role that the next round starts from.
      Become(row.role);
      // Set only after Become, so that the bad answer meets the call under test and not the
      // preparation.
      http->otherwise = responses[i];
      EXPECT_THAT(Report(row.call), testing::StartsWith(row.reports[i])) << "row " << &row - cases;
    }
  }
  // A failing server is an ordinary outcome, so none of these rounds may log an error.
  EXPECT_THAT(capture.Errors(), ElementsAre());
}

TEST_F(OperationsTest, ARealServerThatDiesOrTalksRubbishGivesOneAnswer) {
  const auto server = test::RawSocket::Listening();
  me.emplace(queue, "me", ClientOptions{server.Url(), folder.Path()});
  // In order: a close without a word, a body of 3 bytes where 9 were promised, a reply that is not
  // HTTP, a whole reply whose body cannot be parsed, and an error status. The first three count as
  // no answer, while the status 503 is passed on as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"", "4000"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "4000"},
      {"rubbish\r\n\r\n", "4000"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n\x8B", "204"},
      {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", "503"},
  };
  for (const auto& row : cases) {
    const auto call = [&](DVGuildAgent& club, const AnyCallback& done) {
      // Has to return before there is an answer, since the same thread goes on to accept the
      // connection and play the server.
      club.GetPlayerInfo("ada", done);
      const test::RawSocket peer = server.Accept();
      // Waits until the whole request has arrived. The body is compared in its scrambled form, as
      // it travels over the wire.
      peer.ReadThrough(
          net::SimpleXor(std::string("\x0A\x03") + "ada\x12\x08test-key\x18\x01", test::kAppKey));
      // The connection ends with the lambda, right after this write. That is what leaves the
      // promised 9 bytes incomplete.
      peer.Write(row.first);
    };
    EXPECT_THAT(Report(call), testing::StartsWith(row.second)) << row.first;
  }
}

TEST_F(OperationsTest, AServerThatAcceptsAndNeverAnswersGivesOneAnswerAtTheTimeOut) {
  const auto server = test::RawSocket::Listening();
  auto owned = std::make_unique<test::ImpatientHttp>(100);
  // Taken before the pointer is moved into the client. It stays valid because the client owns the
  // object until the end of the test.
  const test::ImpatientHttp& http = *owned;
  me.emplace(queue, "me", ClientOptions{server.Url(), folder.Path(), net::SystemClock, std::move(owned)});
  // Lives outside the lambda to keep the connection open. As a local it would be closed at once,
  // and the client would see a lost connection instead of a silent one.
  std::optional<test::RawSocket> peer;
  const auto call = [&](DVGuildAgent& club, const AnyCallback& done) {
    club.GetPlayerInfo("ada", done);
    peer.emplace(server.Accept());
  };
  EXPECT_EQ(Report(call), "4000 获取公会中的玩家信息失败 4000");
  // The transport cuts the wait short, so the time-out that the client really asked for is checked
  // separately.
  EXPECT_THAT(http.askedTimeoutsMs, ElementsAre(net::kRequestTimeoutMs));
}

TEST_F(OperationsTest, RefusesAtOnceUntilItIsSetUp) {
  // Built bare, without the scripted set-up, and then completed one step at a time. Each
  // StartGuildInit names the next thing missing: the user, then the routine host, then the
  // configuration.
  DVGuildAgent club({.baseUrl = "https://clubs.test", .dataPath = folder.Path()});
  const auto journal = std::make_shared<test::ChatJournal>();
  club.SetConnectListener(journal);
  club.SetMessageListener(journal);
  std::vector<Result> results;
  // The queue is not run in this test, so a refusal shows up here only if the callback is called
  // directly.
  const auto note = [&](const Result& result, const auto&...) { results.push_back(result); };

  club.StartGuildInit(note);
  club.SetUserId("me");
  club.StartGuildInit(note);
  club.SetRoutineHost(queue.Executor());
  club.StartGuildInit(note);
  club.GetAllHistoryMessage(1, 0, note);
  // The same call without a callback has no one to tell and must simply return, which is why there
  // are four results and not five.
  club.GetAllHistoryMessage(1, 0);
  // Connecting and sending have no callback, so their refusals go to the listeners set above.
  club.StartConnect();
  club.SendMessage(std::make_shared<DVMessage>("hi"));
  EXPECT_THAT(results, ElementsAre(Result{false, 104, "Please login first!"},
                                   Result{false, -104, "routineHost is null"},
                                   Result{false, -104, "DVGuildConfig is null"},
                                   Result{false, 104, "current player has not a guild yet!"}));
  EXPECT_THAT(journal->lines, ElementsAre("no connection 304 current user is null or no guild!",
                                          "failed 104 NetWork is unable or has disconnect with server!"));
}

TEST_F(OperationsTest, LogsWhatACallbackThrowsAndDoesNotCallItAgain) {
  const test::LogCapture capture;
  int calls = 0;
  // The thrown text carries the number of calls, so a single logged line ending in 1 proves that
  // the callback ran once. The exception also must not escape from the queue, or the next line
  // would throw.
  me->club.DelMsg(ids, [&](const Result&) { throw std::runtime_error(std::to_string(++calls)); });
  queue.RunPending();
  EXPECT_THAT(capture.Errors(), ElementsAre("HandleOfflineMsg  callback 异常：1"));
}

TEST_F(OperationsTest, SendsTheBytesThatTheServiceExpects) {
  const std::string sender = "\x12\x08test-key\x18\x01";
  // The literals are broken up where a letter or digit that is also a hex digit follows an escape,
  // since C++ would otherwise read it as part of that escape. A changed field number, order or
  // default shows up as a different string.
  const std::pair<AnyCall, std::string> cases[] = {
      {CLUB_CALL(SearchGuilds, "abc", 0, 0), "\x0A\x02me" + sender +
                                                 "\x22\x03"
                                                 "abc\x28\x01\x30\x32"},
      {CLUB_CALL(SearchPlayers, "x", 3, 20),
       "\x0A\x01"
       "0" +
           sender + "\x22\x01x\x28\x03\x30\x14"},
      {CLUB_CALL(GetRecommondedPlayers, 1, -5), sender + "\x28\x01\x30\x32"},
      {CLUB_CALL(GetPlayerInfo, "u1"), "\x0A\x02u1" + sender},
      {CLUB_CALL(UpdateCurrentUser, 4, "x"), sender + "\x22\x02me\x30\x04\x3A\x01x"},
      {CLUB_CALL(GetRankingSorce, "r", 0, -1, ""), "\x0A\x08test-key\x12\x01r\x20\xFF\xFF\xFF\xFF\x0F"},
      {CLUB_CALL(SASeasonClaim, "c", "u", 3, ids),
       "\x0A\x08test-key\x12\x01"
       "c\x1A\x01u\x20\x03\x32\x01"
       "a\x32\x01"
       "b"},
  };
  for (const auto& [call, bytes] : cases) {
    // The outcome does not matter here, only the request that the call leaves behind.
    Report(call);
    // Bodies are scrambled by XOR, so applying the same key again gives back the plain bytes.
    EXPECT_EQ(net::SimpleXor(http->requests.back().body, test::kAppKey), bytes);
  }

  Report(CLUB_CALL(Apply2JoinGuild, MakeGuild("boss", GuildJoinModle::SemiPublic, 0), "say \"hi\""));
  // The text is escaped twice. Each quote first becomes \" and then, when that is escaped in turn,
  // \\\" inside the content.
  EXPECT_EQ(http->LastRequest<wire::Message>().content(),
            R"({"username":"Chef me","extentinfo":"say \\\"hi\\\""})");
  // For a half-open club the call only applies, so success does not make the player a member.
  EXPECT_FALSE(me->club.IsGuildMember());
}

TEST_F(OperationsTest, InitialisationTakesOnlyARealRoleInARealClub) {
  // Three records that do not amount to membership: a club without a role, a role outside the
  // enumeration, and a role without a club.
  for (const wire::Player& record :
       {MakePlayer("me", NO_GUILD), MakePlayer("me", PlayerRole{7}), MakePlayer("me", GUILD_MANAGER, "")}) {
    // Starts from a real membership, so the call has to clear the old role and club, not just
    // refrain from setting new ones.
    Become(GUILD_MEMBER);
    http->Answer(record);
    EXPECT_EQ(Report(CLUB_CALL(StartGuildInit)), "+200 getPlayerInfo http sucess");
    EXPECT_FALSE(me->club.IsGuildMember() || me->club.GetMyGuild());
  }

  http->Answer(MakePlayer("me", GUILD_MANAGER));
  // The player's record is answered first, and the request for the club then fails. The role from
  // the record is kept, while the club stays unknown.
  http->otherwise = {.status = 500};
  EXPECT_EQ(Report(CLUB_CALL(StartGuildInit)), "500 获取公会信息失败 500");
  EXPECT_TRUE(me->club.IsManager());
  EXPECT_FALSE(me->club.GetMyGuild());
}

TEST_F(OperationsTest, CreatingNeedsAnIdAndSuppliesAMissingTime) {
  wire::GuildCreateResponse created;
  created.set_ctime(999);
  http->Answer(created);
  // An answer without an id counts as a failure in spite of its good status, and the player must
  // not be left as a member of a club that has no id.
  EXPECT_EQ(Report(CLUB_CALL(CreateGuild, settings)), "104 Server error");
  EXPECT_FALSE(me->club.IsGuildMember());

  created.set_guild_id("g9");
  http->Answer(created);
  EXPECT_EQ(Report(CLUB_CALL(CreateGuild, settings)), "+200 http sucess");
  EXPECT_TRUE(me->club.IsPresident());
  // The record is put together on the client: id from the answer, name, badge, description, type
  // and level from the settings, the current user as owner and only member. The 999 from the
  // answer does not become its time.
  EXPECT_EQ(
      me->club.GetMyGuild()->ShortDebugString(),
      R"(id: "g9" name: "Ladles" badge: "badge" owner_id: "me" description: "about" ctime: 1700000000000 )"
      "type: 3 count: 1 level: 4");
}

TEST_F(OperationsTest, AnUpdateRemembersTheScoreOnlyWithoutALevel) {
  Report(CLUB_CALL(UpdateCurrentUser, 0, "a", 7));
  Report(CLUB_CALL(UpdateCurrentUser, 4, "b", 9));
  // The first update has level 0 and stores the score 7. The second has level 4, so its score of 9
  // is not remembered, but its level and extra data are.
  EXPECT_EQ(me->club.State().myScore, 7u);
  EXPECT_EQ(me->club.State().myLevel, 4u);
  EXPECT_EQ(me->club.GetCurrentUserExtentInfo(), "b");
}

TEST_F(OperationsTest, APresidentLeavesTheClubToTheFirstOfTheHighestLevel) {
  Become(GUILD_PRESIDENT);
  wire::GuildGetMembersResponse members;
  // The president has the highest level but cannot be the successor. Of bo and cy, both at 9, bo
  // is listed first and is chosen.
  for (const auto& [id, level] : {std::pair{"me", 20}, {"ada", 5}, {"bo", 9}, {"cy", 9}}) {
    *members.add_member() = MakePlayer(id, GUILD_MEMBER, "g1", level);
  }
  http->Answer(members);
  // The answers are used in the order of the requests: the members, then the transfer, which
  // succeeds, then leaving, which fails.
  http->answers.insert(http->answers.end(), {{.status = 200}, {.status = 503}});

  EXPECT_EQ(Report(CLUB_CALL(QuitGuild)), "503 退出公会 503");
  EXPECT_THAT(Paths(), ElementsAre("/v2/guild/members", "/v2/guild/transfer", "/v2/guild/quit"));
  // The transfer stands although leaving failed, so the client has to show bo as owner and itself
  // as a plain member still in the club.
  EXPECT_EQ(me->club.GetMyGuild()->owner_id(), "bo");
  EXPECT_EQ(me->club.State().myGuildRole, GUILD_MEMBER);
}

TEST_F(OperationsTest, ListsEachApplicantOnceWithTheLatestApplication) {
  Become(GUILD_MANAGER);
  wire::MessageListResponse list;
  // Ada applied at 5 and 9, so only a9 remains. Both of bo's have the time 7, and the first one
  // listed is kept.
  for (const auto& [mid, fid, ctime] :
       {std::tuple{"a5", "ada", 5}, {"b7", "bo", 7}, {"a9", "ada", 9}, {"b7 again", "bo", 7}}) {
    *list.add_list() = MakeMessage(mid, MessageType::APPLY_GUILD, "{}", ctime, fid);
  }
  http->Answer(list);
  // The result is ordered by time, 7 before 9, and not by who applied first. The second value()
  // throws if the call came back without a list.
  EXPECT_THAT(me->Await<std::vector<Apply2JoinMsg>>(CLUB_CALL(GetApply2JoinUserList)).value.value(),
              ElementsAre(Field(&Apply2JoinMsg::messageId, "b7"), Field(&Apply2JoinMsg::messageId, "a9")));
}

}  // namespace
}  // namespace ladle::club_client
