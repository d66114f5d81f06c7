// The club window played by taps, against the stand-in over loopback.
#include <fstream>

#include "club_server/club_server.h"
#include "played_game.h"
#include "support/live_clubs.h"

namespace ladle {
namespace {

constexpr char kPlayer[] = "000000000042";

// A signed-in player in the fourth city, beside the stand-in, whose clock agrees with the game's.
class ClubsByTaps : public testing::Test {
 protected:
  ClubsByTaps()
      : server(
            club_server::ServerOptions{.dataDir = (serverFolder.Path() / "server").string(),
                                       .clock = [] { return test::PlayedGame::Now().UnixSeconds() * 1000; }}),
        game(app::Options{.clubsUrl = server.BaseUrl(), .chatPort = server.ChatPort()}) {
    std::ofstream(game.Folder() / "account.json") << R"({"userId":")" << kPlayer << R"("})";
  }

  // Another player's client, signed in at that level.
  test::ClubPlayer& Other(const std::string& id, int level) {
    others.emplace_back(std::make_unique<test::ClubPlayer>(
        queue, id, club_client::ClientOptions{server.BaseUrl(), (serverFolder.Path() / id).string()}));
    test::ClubPlayer& player = *others.back();
    test::LiveClubs::Must(player.Await(CLUB_CALL(SyncPlayerInfo, level, "", "us", "")));
    test::LiveClubs::Must(player.Await(CLUB_CALL(StartGuildInit)));
    return player;
  }

  test::TempFolder serverFolder;
  club_server::ClubServer server;
  test::PlayedGame game;
  test::TaskQueue queue;
  std::vector<std::unique_ptr<test::ClubPlayer>> others;
};

TEST_F(ClubsByTaps, FoundingChargesTheGemsOnceTheClubExistsAndStoresTheMinimumAboveWhatWasTyped) {
  game.Play(R"(set int EndlessCount 6
               goto 4-1
               settle
               gems 999
               tap btGuild
               settle
               tap btCreateClub
               expect text tCreateClubCost Founding a club costs 1K gems.
               expect text btCreate 1K
               tap btCreate
               settle
               expect gone btShowClubInfo
               gems 1500
               tap viewCreateClub/btClose
               until gone viewCreateClub 2
               tap btCreateClub
               tap ifClubName
               type Ladles
               tap ifClubMinLv
               type 4
               tap btCreate
               settle
               expect visible btShowClubInfo
               wait 3
               expect text viewGem/tGem 500
               back
               tap btClubSettings
               expect text viewClubSettingsCtr/ifClubMinLv 4)");
  auto& low = Other("low", 3);
  auto& high = Other("high", 5);
  const std::string id = "100001";
  EXPECT_EQ(low.Await(CLUB_CALL(Apply2JoinGuild, id, "")).code, 305);
  const auto guild = high.Await<club_client::wire::GuildInfo>(CLUB_CALL(GetGuildInfo, id)).value;
  ASSERT_TRUE(guild.has_value());
  EXPECT_EQ(guild->name(), "Ladles");
  EXPECT_EQ(guild->level(), 5);
}

}  // namespace
}  // namespace ladle
