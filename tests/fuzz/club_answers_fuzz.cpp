// Answers the requests of both clients with anything. Every call must be answered exactly once, and without
// an error in the log.
#include <cstdint>
#include <cstdlib>

#include <google/protobuf/stubs/logging.h>

#include "ranking_client/zemanin_sdk.h"
#include "support/log_capture.h"
#include "support/scripted_club.h"

namespace {

using namespace ladle;
using club_client::PlayerRole;

// Every request without an answer of its own gets the given one. The calls come in two groups,
// because a president and a player without a guild can ask for different things.
void CallClubClient(const net::HttpResponse& answer) {
  test::ScriptedClub club;
  test::ClubPlayer& me = *club.me;
  club.http->otherwise = answer;

  club.Become(PlayerRole::GUILD_PRESIDENT);
  me.Await(CLUB_CALL(GetAllHistoryMessage, 60, 0));
  // Asked again without waiting, unlike the others, so its answer is still due while later calls
  // run.
  me.club.GetAllHistoryMessage(60, 0);
  me.Await(CLUB_CALL(GetApply2JoinUserList));
  me.Await(CLUB_CALL(GetSystemOfflineMsgList, 0));
  me.Await(CLUB_CALL(GetGiftsMsgList));
  me.Await(CLUB_CALL(QuitGuild));

  club.Become(PlayerRole::NO_GUILD);
  me.Await(CLUB_CALL(GetInvitation2JoinGuildList));
  me.Await(CLUB_CALL(SearchGuilds, "x", 1, 1));
  me.Await(CLUB_CALL(GetRecommondedPlayers, 1, 1));
  me.Await(CLUB_CALL(SAFetchSeasonMember, "cup", 0, "g1"));
  me.Await(CLUB_CALL(SASeasonClaimRecord, "cup", "me", 0));
  // An answer that was accepted as a season is also printed, so that its fields are read too.
  if (const auto season = me.Await<club_client::SeasonFlagInfo>(CLUB_CALL(SAGetSeasonFlag, "cup", "me")))
    season.value->ToString();
  me.Await(CLUB_CALL(CreateGuild, {.guildName = "x"}));
  me.Await(CLUB_CALL(Apply2JoinGuild, std::string("g1"), ""));
  me.Await(CLUB_CALL(StartGuildInit));
  club.Settle();
  // Counted only after Settle, so that an answer that comes late for a second time is still
  // noticed.
  if (me.repeatedAnswers != 0) std::abort();
}

// Counts the answers itself: after the queue has run, both 0 and 2 end the run.
void CallRankingClient(const net::HttpResponse& answer) {
  test::TaskQueue queue;
  auto http = std::make_unique<test::FakeHttp>();
  http->otherwise = answer;
  ranking_client::ZemaninSDK ranking("https://ranking.test/", std::move(http));
  ranking.SetRoutineHost(queue.Executor());
  ranking.Init(test::kAppKey, "me", "");
  int answers = 0;
  ranking.JoinActivity({.activityId = "cup"}, [&](const auto&...) { ++answers; });
  queue.RunPending();
  if (answers != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const google::protobuf::LogSilencer quiet;
  // Made before either client, so that it hears what both of them log.
  const test::LogCapture log;
  const net::HttpResponse answer = test::Scrambled({reinterpret_cast<const char*>(data), size});
  CallClubClient(answer);
  CallRankingClient(answer);
  if (!log.Errors().empty()) std::abort();
  return 0;
}
