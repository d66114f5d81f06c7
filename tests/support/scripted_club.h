// A club client named "me" whose server and clock are played by the test.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "club_client/protocol/OfflineMessage.pb.h"
#include "club_client/protocol/frames.h"
#include "support/club_player.h"
#include "support/fake_network.h"
#include "support/temp_folder.h"

namespace ladle::test {

namespace wire = club_client::wire;

// Builds protocol messages with ready defaults and runs a real client against a fake HTTP side and
// a fake link. The usual path is Connect, which loads the player and opens the link, then Push for
// frames from the server, then Settle for what the journal heard. The defaults agree on the club
// "g1", so player, guild and messages fit together unless a test says otherwise.
inline wire::Player MakePlayer(const std::string& id, club_client::PlayerRole role,
                               const std::string& guildId = "g1", int level = 3) {
  wire::Player player;
  player.set_user_id(id);
  player.set_role(Number(role));
  player.set_guild_id(guildId);
  player.set_level(level);
  return player;
}

inline wire::GuildInfo MakeGuild(const std::string& owner,
                                 club_client::GuildJoinModle modle = club_client::GuildJoinModle::Public,
                                 int level = 2) {
  wire::GuildInfo guild;
  guild.set_id("g1");
  guild.set_name("Ladles");
  guild.set_owner_id(owner);
  guild.set_type(Number(modle));
  guild.set_level(level);
  guild.set_count(2);
  return guild;
}

inline wire::Message MakeMessage(const std::string& mid, club_client::MessageType type,
                                 const std::string& content, std::int64_t ctime,
                                 const std::string& fid = "ada") {
  wire::Message message;
  message.set_mid(mid);
  message.set_type(Number(type));
  message.set_content(content);
  message.set_ctime(ctime);
  message.set_fid(fid);
  message.set_tid("g1");
  message.set_guild_id("g1");
  return message;
}

class ScriptedClub {
 public:
  ScriptedClub() { Restart(); }

  // Starts a new client on the same files.
  void Restart() {
    auto newHttp = std::make_unique<FakeHttp>();
    auto newLink = std::make_unique<FakeLink>();
    // The plain pointers are taken before ownership moves to the client. They hold until the next
    // Restart, so a test should not keep copies of them across it.
    http = newHttp.get();
    link = newLink.get();
    me.reset();
    me.emplace(queue, "me",
               club_client::ClientOptions{"https://clubs.test", folder.Path(), [this] { return now; },
                                          std::move(newHttp), std::move(newLink)});
  }

  // Loads the player with a role in the club "g1", or with none.
  void Become(club_client::PlayerRole role) {
    using club_client::PlayerRole;
    // The answers are given before StartGuildInit asks, the player first and then the guild.
    // Without a guild there is only the first.
    http->Answer(MakePlayer("me", role));
    if (role != PlayerRole::NO_GUILD)
      http->Answer(MakeGuild(role == PlayerRole::GUILD_PRESIDENT ? "me" : "boss"));
    me->Await(CLUB_CALL(StartGuildInit));
    queue.RunPending();
    // Drops the requests of the loading itself, so that a test sees just those it causes.
    http->requests.clear();
  }

  void Connect(club_client::PlayerRole role = club_client::PlayerRole::GUILD_MEMBER) {
    Become(role);
    me->club.StartConnect();
    // The link is fake, so the test has to report the connection itself before "connected" can be
    // heard.
    link->events.connected();
    me->Hear("connected");
    me->journal->lines.clear();
  }

  void Push(club_client::PackageType type, const auto& message) const {
    link->events.received(*EncodeFrame(type, message.SerializeAsString()));
  }

  // Lets all that is under way end, and takes the journal.
  std::vector<std::string> Settle() {
    queue.RunPending();
    // The end of one piece of the store's work can start another.
    me->History();
    me->History();
    return std::exchange(me->journal->lines, {});
  }

  // The client's clock reads this at each call, so a test moves time by assigning to it.
  std::int64_t now = 1'700'000'000'000;
  TempFolder folder;
  TaskQueue queue;
  FakeHttp* http = nullptr;
  FakeLink* link = nullptr;
  // Declared last, so the client is destroyed before the queue, folder and clock value it was
  // given.
  std::optional<ClubPlayer> me;
};

}  // namespace ladle::test
