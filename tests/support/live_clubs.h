// The stand-in server, and players who reach it over real sockets.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "club_server/club_server.h"
#include "support/club_player.h"
#include "support/temp_folder.h"

namespace ladle::test {

class LiveClubs {
 public:
  static constexpr int kMemberLimit = 3;
  static constexpr int kSeasonSeconds = 1000;

  LiveClubs() { StartServer(); }

  // On free ports, or on those of a server that was stopped.
  void StartServer(std::uint16_t httpPort = 0, std::uint16_t chatPort = 0) {
    server.emplace(club_server::ServerOptions{.dataDir = folder.Path() / "server",
                                              .httpPort = httpPort,
                                              .chatPort = chatPort,
                                              .memberLimit = kMemberLimit,
                                              .seasonSeconds = kSeasonSeconds,
                                              .clock = Clock()});
  }

  // Starts a player's client, on the files of its last run, and signs in as the game does.
  ClubPlayer& Start(const std::string& id, int level = 5) {
    players.erase(id);
    ClubPlayer& player =
        players
            .try_emplace(id, queue, id,
                         club_client::ClientOptions{server->BaseUrl(), folder.Path() / id, Clock()})
            .first->second;
    player.club.SetSociketIP(club_server::ClubServer::kAddress);
    player.club.SetSociketPORT(server->ChatPort());
    Must(player.Await(CLUB_CALL(SyncPlayerInfo, level, "", "fr", "profile")));
    Must(player.Await(CLUB_CALL(StartGuildInit)));
    return player;
  }

  static std::string Found(ClubPlayer& player,
                           const club_client::GuildSettings& settings = {.guildName = "Ladles"}) {
    Must(player.Await(CLUB_CALL(CreateGuild, settings)));
    return player.club.GetMyGuildId();
  }

  // Connects and says "ID is here". The acknowledgement shows that the server has taken the sign-in.
  static void GoOnline(ClubPlayer& player) {
    player.club.StartConnect();
    player.Hear("connected");
    player.Hear("sent " + player.Say(player.club.GetUserId() + " is here")->content);
  }

  static void Must(const net::Result& result) {
    if (!result) throw std::runtime_error(fmt::format("failed with {}: {}", result.code, result.msg));
  }

  // Stands still unless it is moved.
  std::atomic<std::int64_t> now = 1'700'000'000'000;
  TempFolder folder;
  TaskQueue queue;
  std::optional<club_server::ClubServer> server;
  std::map<std::string, ClubPlayer> players;

 private:
  net::Clock Clock() {
    return [this] { return now.load(); };
  }
};

}  // namespace ladle::test
