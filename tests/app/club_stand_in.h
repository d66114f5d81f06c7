// The club stand-in over loopback, for a played game whose player is signed in: its clock agrees with the
// game's, and it holds the sample clubs.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "club_server/club_server.h"
#include "played_game.h"
#include "support/live_clubs.h"

namespace ladle::test {

class ClubStandIn {
 public:
  static constexpr char kPlayer[] = "000000000042";

  explicit ClubStandIn(bool sample = false)
      : server(club_server::ServerOptions{.dataDir = (folder.Path() / "server").string(),
                                          .sample = sample,
                                          .clock = [] { return PlayedGame::Now().UnixSeconds() * 1000; }}) {}

  app::Options GameOptions() const { return {.clubsUrl = server.BaseUrl(), .chatPort = server.ChatPort()}; }

  // Signs the game's player in, as the desktop account does.
  static void SignIn(const PlayedGame& game) {
    std::ofstream(game.Folder() / "account.json") << R"({"userId":")" << kPlayer << R"("})";
  }

  // Another player's client, signed in at that level.
  ClubPlayer& Player(const std::string& id, int level) {
    players.emplace_back(std::make_unique<ClubPlayer>(
        queue, id, club_client::ClientOptions{server.BaseUrl(), (folder.Path() / id).string()}));
    ClubPlayer& player = *players.back();
    player.club.SetSociketIP(club_server::ClubServer::kAddress);
    player.club.SetSociketPORT(server.ChatPort());
    LiveClubs::Must(player.Await(CLUB_CALL(SyncPlayerInfo, level, "", "us", "")));
    LiveClubs::Must(player.Await(CLUB_CALL(StartGuildInit)));
    return player;
  }

  TempFolder folder;
  club_server::ClubServer server;
  TaskQueue queue;
  std::vector<std::unique_ptr<ClubPlayer>> players;
};

}  // namespace ladle::test
