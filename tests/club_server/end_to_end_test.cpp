// Real clients and the real server, over real sockets.
#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>

#include "ranking_client/zemanin_sdk.h"
#include "support/live_clubs.h"
#include "support/raw_socket.h"

namespace ladle::club_server {
namespace {

using namespace club_client;
using test::ClubPlayer;
using test::Contents;
using testing::ElementsAre;
using testing::Property;
using Guilds = std::vector<wire::GuildInfo>;
using Players = std::vector<wire::Player>;
using Texts = std::vector<std::string>;

// Each test starts with the player ada and adds others as needed. Requests go through Await, and
// what a player learns over the chat connection is awaited with Hear.
struct EndToEndTest : testing::Test, test::LiveClubs {
  // Starts a player who joins the club.
  ClubPlayer& Join(const std::string& id, const std::string& guildId, int level = 5) {
    // Success means that the request was accepted, not that the player is in: for a club that
    // takes applications it only files one.
    ClubPlayer& player = Start(id, level);
    Must(player.Await(CLUB_CALL(Apply2JoinGuild, guildId, "")));
    return player;
  }

  // Asks the server for the player's record, so the role in it is the server's and not one that
  // the client remembers.
  static wire::Player Record(ClubPlayer& player) {
    return player.Await<wire::Player>(CLUB_CALL(GetPlayerInfo, player.club.GetUserId())).value.value();
  }

  // The club as "owner count: member=role ...".
  std::string Roster(const std::string& guildId) {
    // The question goes through ada, who need not belong to the club but must have a running
    // client. An answer without a value throws and so fails the test.
    const auto guild = ada->Await<wire::GuildInfo>(CLUB_CALL(GetGuildInfo, guildId)).value.value();
    const auto members = ada->Await<Players>(CLUB_CALL(GetAllMembersWithGuild, guildId)).value.value();
    std::string roster = fmt::format("{} {}:", guild.owner_id(), guild.count());
    for (const wire::Player& member : members)
      roster += fmt::format(" {}={}", member.user_id(), member.role());
    return roster;
  }

  // A pointer and not a reference, because a test that restarts the clients has to point it at the
  // new ada.
  ClubPlayer* ada = &Start("ada");
};

auto Named(const std::string& name) { return Property(&wire::GuildInfo::name, name); }

TEST_F(EndToEndTest, FindsClubsAndPlayers) {
  // This description makes the request large enough to be compressed.
  Found(*ada, {.guildName = "Soup Kitchen", .description = std::string(2000, 'd'), .geo = "fr"});
  // Found returns the id of the new club. A private club is left out of the recommendations, but
  // whoever knows the id can find it.
  const std::string hidden =
      Found(Start("bo"), {.guildName = "Secret Soup", .joinModle = GuildJoinModle::Private});
  ClubPlayer& cy = Start("cy");
  Found(cy, {.guildName = "Stars"});
  // The changes must show in the searches below: the new name is found, and the club, which now
  // asks for level 9, is not recommended to di.
  Must(cy.Await(CLUB_CALL(UpdateGuildInfo, {.guildName = "Soup Stars", .minLevel = 9, .geo = "fr"})));
  Must(cy.Await(CLUB_CALL(UpdateCurrentUser, 9, "new profile", 70)));
  ClubPlayer& di = Start("di");

  const auto recommended = di.Await<Guilds>(CLUB_CALL(GetRecommondedGuilds, 1, 50)).value.value();
  ASSERT_THAT(recommended, ElementsAre(Named("Soup Kitchen")));
  EXPECT_EQ(recommended[0].description().size(), 2000u);
  // The search ignores case, and with pages of one club the second page holds the second match.
  EXPECT_THAT(*di.Await<Guilds>(CLUB_CALL(SearchGuilds, "soup", 2, 1)).value,
              ElementsAre(Named("Soup Stars")));
  EXPECT_THAT(*di.Await<Guilds>(CLUB_CALL(SearchGuilds, hidden, 1, 50)).value,
              ElementsAre(Named("Secret Soup")));
  // The quote is searched for as ordinary text. Finding nothing is reported by a code of its own
  // and not as a success with an empty list.
  EXPECT_EQ(di.Await(CLUB_CALL(SearchGuilds, "' OR 1 --", 1, 50)).code, net::kEmptyAnswer);
  // The country is compared without regard to case, as the clubs were given "fr".
  EXPECT_THAT(*di.Await<Guilds>(CLUB_CALL(GetRankingSorce, "country", 0, 10, "FR")).value,
              ElementsAre(Named("Soup Stars"), Named("Soup Kitchen")));
  // Players who are in a club are left out, and of the four only di has none.
  EXPECT_THAT(*ada->Await<Players>(CLUB_CALL(GetRecommondedPlayers, 1, 50)).value,
              ElementsAre(Property(&wire::Player::user_id, "di")));
  EXPECT_THAT(*ada->Await<Players>(CLUB_CALL(SearchPlayers, "chef c", 1, 50)).value,
              ElementsAre(Property(&wire::Player::extended_info, "new profile")));
  // Role 1 is that of a player without a club. In a club, 2 is the president, 3 a manager and 4 a
  // plain member.
  EXPECT_EQ(Record(di).role(), 1u);
}

TEST_F(EndToEndTest, MembersJoinRiseAreRemovedHandOverLeaveAndDismiss) {
  const std::string id = Found(*ada);
  GoOnline(*ada);
  ClubPlayer& bo = Start("bo");
  EXPECT_EQ(bo.Await(CLUB_CALL(Apply2JoinGuild, id, "")).code, 8001);
  // The client's own copy of the club already counts the newcomer, without a further request.
  EXPECT_EQ(bo.club.GetMyGuild()->count(), 2u);
  // Note 101 follows a joining, 102 a removal and 103 the quitting of a member, each with the id
  // of the player concerned.
  ada->Hear("note 101 bo");
  auto& note = dynamic_cast<DVSystemMessage&>(*ada->journal->received.at(0));
  note.ParseExtentInfo();
  EXPECT_EQ(note.extents, R"({"userName":"Chef bo"})");

  ClubPlayer& cy = Start("cy");
  Must(cy.Await(CLUB_CALL(Apply2JoinGuild, *ada->club.GetMyGuild(), "")));
  GoOnline(cy);
  // Taken while bo is a plain member and used again below to end the manager's role, when the role
  // in it is out of date.
  const wire::Player boRecord = Record(bo);
  Must(ada->Await(CLUB_CALL(AddGuildManager, boRecord)));
  EXPECT_EQ(Roster(id), "ada 3: ada=2 bo=3 cy=4");

  // The role was given by a request of ada's, so bo's client loads its state again before it acts
  // as a manager.
  Must(bo.Await(CLUB_CALL(StartGuildInit)));
  Must(bo.Await(CLUB_CALL(KickoutFromGuild, Record(cy))));
  // This has to come after the removal, since the server refuses such a notice to someone who is
  // still in the club.
  Must(bo.Await(CLUB_CALL(SendOfflineSystemMsg, "cy", 500, "out", R"({"clubLv":3})")));
  cy.Hear("note 102 cy");
  // The newest message is last, so back() is the notice just sent. Once it is deleted, the 102
  // left by the removal itself is last again.
  const auto notice =
      cy.Await<std::vector<DVSystemMessage>>(CLUB_CALL(GetSystemOfflineMsgList, id, 0)).value.value().back();
  EXPECT_EQ(notice.extents, R"({"clubLv":3})");
  Must(cy.Await(CLUB_CALL(DelMsg, notice.messageid)));
  EXPECT_EQ(
      cy.Await<std::vector<DVSystemMessage>>(CLUB_CALL(GetSystemOfflineMsgList, id, 0)).value->back().type,
      102);

  Must(ada->Await(CLUB_CALL(DelGuildManager, boRecord)));
  EXPECT_EQ(Roster(id), "ada 2: ada=2 bo=4");
  GoOnline(bo);
  // The server does not let a president simply quit, so the club has to be handed over on the way.
  // As the only other member, bo becomes president.
  Must(ada->Await(CLUB_CALL(QuitGuild)));
  bo.Hear("note 103 ada");
  EXPECT_FALSE(ada->club.IsGuildMember());
  EXPECT_EQ(Roster(id), "bo 1: bo=2");

  Must(bo.Await(CLUB_CALL(StartGuildInit)));
  // When the last member quits, the club is dismissed: its id is answered with 404 and bo is back
  // to role 1.
  Must(bo.Await(CLUB_CALL(QuitGuild)));
  EXPECT_EQ(bo.Await(CLUB_CALL(GetGuildInfo, id)).code, 404);
  EXPECT_EQ(Record(bo).role(), 1u);

  // The connection outlives the club, and serves the next one.
  EXPECT_NE(Found(bo), id);
  bo.Hear("sent " + bo.Say("alone again")->content);
}

TEST_F(EndToEndTest, PlayersApplyAndAreInvited) {
  const std::string id = Found(*ada, {.guildName = "Ladles", .joinModle = GuildJoinModle::NeedApply});
  GoOnline(*ada);
  // Both calls succeed but only leave applications, as the check on bo below shows.
  ClubPlayer& bo = Join("bo", id);
  ClubPlayer& cy = Join("cy", id);
  ada->Hear(R"(received {"username":"Chef bo"})");
  EXPECT_FALSE(bo.club.IsGuildMember());

  const auto applications =
      ada->Await<std::vector<Apply2JoinMsg>>(CLUB_CALL(GetApply2JoinUserList)).value.value();
  ASSERT_EQ(applications.size(), 2u);
  // An application can be decided from the chat message or from the fetched list. The first way is
  // used here for bo, the second below for cy.
  Must(ada->Await(CLUB_CALL(HandleDVApply2JoinMessage,
                            dynamic_cast<DVApply2JoinMessage&>(*ada->journal->received.at(0)), true)));
  Must(ada->Await(CLUB_CALL(HandleApply2JoinMsg, applications[1], false)));
  // An application can be decided once. Accepting it after the refusal gives 409 and does not let
  // cy in.
  EXPECT_EQ(ada->Await(CLUB_CALL(HandleApply2JoinMsg, applications[1], true)).code, 409);
  // With nothing left to decide, the answer has no value at all, not an empty list.
  EXPECT_FALSE(ada->Await(CLUB_CALL(GetApply2JoinUserList)).value);

  Must(ada->Await(CLUB_CALL(Invitation2JoinGuild, Record(cy))));
  const auto invitation =
      cy.Await<std::vector<Invitation2JoinMsg>>(CLUB_CALL(GetInvitation2JoinGuildList)).value.value().at(0);
  // The invitation was made out to cy, so nobody else can use it.
  EXPECT_EQ(bo.Await(CLUB_CALL(HandleInvitation2JoinMsg, invitation, true)).code, 403);
  Must(cy.Await(CLUB_CALL(HandleInvitation2JoinMsg, invitation, true)));
  EXPECT_EQ(cy.club.GetMyGuild()->name(), "Ladles");
  // The name is there as soon as the invitation is accepted, but the owner may arrive only later,
  // so the queue runs until it does.
  queue.RunUntil([&] { return cy.club.GetMyGuild()->owner_id() == "ada"; });
  EXPECT_EQ(Roster(id), "ada 3: ada=2 bo=4 cy=4");
}

TEST_F(EndToEndTest, MembersContributeAndClaimSeasonBySeason) {
  // The season runs by the server's clock, so the flag is asked for and not assumed.
  const auto season = ada->Await<SeasonFlagInfo>(CLUB_CALL(SAGetSeasonFlag, "cup", "ada")).value.value();
  const int flag = season.flag;
  EXPECT_EQ(season.endTime - season.startTime, kSeasonSeconds);
  EXPECT_THAT(ada->Await<Texts>(CLUB_CALL(SASeasonClaimRecord, "cup", "ada", flag)).value.value(),
              ElementsAre());

  const std::string id = Found(*ada);
  ClubPlayer& bo = Join("bo", id);
  Must(ada->Await(CLUB_CALL(SACommitContribute, "cup", flag, 10, "ada", id, "", "")));
  // A commit states the player's total and is not added to the one before: ada ends at 25, not 35.
  Must(ada->Await(CLUB_CALL(SACommitContribute, "cup", flag, 25, "ada", id, "", "")));
  Must(bo.Await(CLUB_CALL(SACommitContribute, "cup", flag, 40, "bo", id, "", "")));
  EXPECT_THAT(
      *bo.Await<std::vector<wire::SeasonPlayerInfo>>(CLUB_CALL(SAFetchSeasonMember, "cup", flag, id)).value,
      ElementsAre(Property(&wire::SeasonPlayerInfo::contribute, 40),
                  Property(&wire::SeasonPlayerInfo::contribute, 25)));
  // What bo gave stays with the club after he quits, so the sum is still 25 + 40 = 65.
  Must(bo.Await(CLUB_CALL(QuitGuild)));
  EXPECT_EQ(ada->Await<SeasonGuildInfo>(CLUB_CALL(SAFetchSeasonGuildInfo, "cup", flag, id)).value->contribute,
            65u);

  const Texts rewards{"3", "2"};
  Must(bo.Await(CLUB_CALL(SASeasonClaim, "cup", "bo", flag, "2")));
  // Reward "2" is claimed a second time here, together with "3". The request succeeds, but the
  // record lists each reward once.
  Must(bo.Await(CLUB_CALL(SASeasonClaim, "cup", "bo", flag, rewards)));
  EXPECT_THAT(*bo.Await<Texts>(CLUB_CALL(SASeasonClaimRecord, "cup", "bo", flag)).value,
              ElementsAre("2", "3"));

  // The clock counts milliseconds and the season seconds. The end is not part of the season: at
  // exactly that moment the next flag is in force.
  now = season.endTime * 1000;
  EXPECT_EQ(ada->Await<SeasonFlagInfo>(CLUB_CALL(SAGetSeasonFlag, "cup", "ada")).value->flag,
            season.flag + 1);
  EXPECT_EQ(
      ada->Await<SeasonGuildInfo>(CLUB_CALL(SAFetchSeasonGuildInfo, "cup", flag + 1, id)).value->contribute,
      0u);
  // ada is still a member, so the refusal is about the season, which has ended.
  EXPECT_EQ(ada->Await(CLUB_CALL(SACommitContribute, "cup", flag, 99, "ada", id, "", "")).code, 409);
}

// Help can reach a client live, in its first sync or in a full reload. The answers of 2 and 3 must
// add up to 5 by every route and for the one who asked, the one who helped and a newcomer.
TEST_F(EndToEndTest, HelpIsCountedOnceByEveryoneHoweverTheyLearnOfIt) {
  const std::string id = Found(*ada);
  ClubPlayer& bo = Join("bo", id);
  GoOnline(*ada);
  bo.Sync();
  GoOnline(bo);
  ada->club.RequestHelper(std::make_shared<DVHelpMessage>(7, 9, R"({"dish":"soup"})"));
  bo.Hear(R"(received {"type":7)");
  // A copy, so both answers start from the request as it first arrived.
  const auto request = dynamic_cast<DVHelpMessage&>(*bo.journal->received.back());
  Must(bo.Await(CLUB_CALL(ResponseHelper, request, 2, "")));
  bo.Hear("sent " + bo.Say("enjoy")->content);
  Must(bo.Await(CLUB_CALL(ResponseHelper, request, 3, "")));
  ada->Hear("helped by bo with 3");

  // A newcomer's first sync is told of the help too. Its next run has lost the cache, and asks for
  // everything.
  const MessageList first = Join("cy", id).Sync();
  // The two arrival messages of ada and bo come first, which puts the request at index 2.
  EXPECT_EQ(dynamic_cast<DVHelpMessage&>(*first.at(2)).received, 5);
  // The client has to be gone before its cache is deleted. The message database stays, so the
  // reload brings answers that are already stored, and counting them again would give 10.
  players.erase("cy");
  std::filesystem::remove_all(folder.Path() / "cy" / "DovekCach");
  ClubPlayer& cy = Start("cy");
  // Sent last, so its appearance in the history shows that the reload has got to the end.
  ada->Hear("sent " + ada->Say("thanks")->content);
  cy.club.GetAllHistoryMessage(ClubPlayer::kWindowMinutes, 0);
  const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
  while (cy.History().back()->content != "thanks") ASSERT_LT(std::chrono::steady_clock::now(), deadline);
  for (ClubPlayer* player : {ada, &bo, &cy}) {
    const auto stored = dynamic_cast<DVHelpMessage&>(*player->Sync().at(2));
    EXPECT_EQ(stored.received, 5) << player->club.GetUserId();
    EXPECT_EQ(stored.extentInfo, R"({"dish":"soup"})");
  }

  // Each answer also leaves a gift for the one who asked, so there are two gifts although one
  // player helped.
  const auto gifts = ada->Await<std::vector<GiftsMsg>>(CLUB_CALL(GetGiftsMsgList)).value.value();
  ASSERT_THAT(gifts,
              ElementsAre(testing::Field(&GiftsMsg::count, 2), testing::Field(&GiftsMsg::funame, "Chef bo")));
  const Texts collected{gifts[0].id, gifts[1].id};
  Must(ada->Await(CLUB_CALL(DelMsg, collected)));
  EXPECT_FALSE(ada->Await(CLUB_CALL(GetGiftsMsgList)).value);
}

TEST_F(EndToEndTest, NoMessageIsLostOrDoubledByARestartOfAllThree) {
  ClubPlayer* bo = &Join("bo", Found(*ada));
  GoOnline(*ada);
  bo->Sync();
  GoOnline(*bo);
  ada->Say("live");
  bo->Hear("received live");
  ada->Hear("sent live");
  EXPECT_THAT(Contents(ada->journal->received), ElementsAre("bo is here"));
  // This destroys the client, and bo must not be used until it is pointed at a new one below.
  players.erase("bo");
  ada->Hear("sent " + ada->Say("while bo is away")->content);

  // ada's client outlives the server here: it notices the lost connection, and a request ends with
  // kNoAnswer and does not hang.
  server.reset();
  ada->Hear("disconnected 0");
  EXPECT_EQ(ada->Await(CLUB_CALL(GetGiftsMsgList)).code, net::kNoAnswer);
  players.clear();
  // Even a clock that has gone back must not give a time twice.
  now -= 5000;
  StartServer();
  ada = &Start("ada");
  bo = &Start("bo");
  GoOnline(*ada);

  const auto all = ElementsAre("ada is here", "bo is here", "live", "while bo is away", "ada is here");
  // Each client syncs twice, since the second sync must not add what the first has already stored.
  for (ClubPlayer* player : {ada, bo, ada, bo}) EXPECT_THAT(Contents(player->Sync()), all);
}

TEST_F(EndToEndTest, TheChatGivesUpOnAnAbsentServer) {
  Found(*ada);
  // The socket lives to the end of the test and holds on to the port, so no other server can turn
  // up there.
  const auto absent = test::RawSocket::Bound();
  ada->club.SetSociketPORT(absent.Port());
  ada->club.StartConnect();
  ada->Hear("no connection 204");
  // There is no "disconnected" line, because a connection that never came about is not reported as
  // lost.
  EXPECT_THAT(ada->journal->lines, ElementsAre("connecting"));
}

TEST_F(EndToEndTest, TheRankingClientJoinsARoom) {
  ranking_client::ZemaninSDK ranking(server->BaseUrl() + "/");
  ranking.SetRoutineHost(queue.Executor());
  ranking.Init("bundle", "ada", "fr");
  Texts rooms;
  for (const char* activity : {"cup", "cup", "league"}) {
    // A failed call puts its message in the list instead of a room, so the wait still ends and the
    // comparison shows the reason.
    ranking.JoinActivity(
        {.activityId = activity, .extendsInfo = std::string(2000, 'x')},
        [&](const net::Result& result, const auto& room) { rooms.push_back(room.value_or(result.msg)); });
  }
  queue.RunUntil([&] { return rooms.size() == 3; });
  // The answers may come in any order. Both joins of the cup lead to the same room, and the league
  // has its own.
  EXPECT_THAT(rooms, testing::UnorderedElementsAre("cup-1", "cup-1", "league-1"));
}

}  // namespace
}  // namespace ladle::club_server
