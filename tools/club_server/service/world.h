// The server's state, and the look-ups and steps that its handlers share. A club's president and its count
// are not stored but read off its players, so they cannot disagree with the roles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "club_client/protocol/Guild.pb.h"
#include "club_client/protocol/OfflineMessage.pb.h"
#include "club_client/protocol/wire.h"
#include "club_client/store/statements.h"
#include "club_server/server_options.h"
#include "club_server/service/service.h"

namespace ladle::club_server {

namespace wire = club_client::wire;
using club_client::ClubEvent;
using club_client::GetPlayerRole;
using club_client::MessageType;
using club_client::Number;
using club_client::PackageType;
using club_client::PlayerRole;

class World {
 public:
  explicit World(const ServerOptions& options);

  // Rows by the SQL that follows WHERE.
  std::vector<wire::Player> Players(const std::string& where, const auto&... values) const {
    return ReadPlayers(sql.Query("SELECT * FROM players WHERE " + where, values...));
  }
  std::vector<wire::GuildInfo> Guilds(const std::string& where, const auto&... values) const {
    return ReadGuilds(sql.Query("SELECT * FROM guild_infos WHERE " + where, values...));
  }
  std::vector<wire::Message> Messages(const std::string& where, const auto&... values) const {
    return ReadMessages(sql.Query("SELECT * FROM messages WHERE " + where, values...));
  }

  // These refuse the request unless there is such a one.
  wire::GuildInfo Guild(const std::string& id) const;
  wire::Player Player(const std::string& id) const;
  wire::Player Member(const std::string& id, const std::string& guildId) const;
  wire::Player Manager(const std::string& id, const std::string& guildId) const;
  wire::Player President(const std::string& id, const std::string& guildId) const;

  // In the order in which they joined.
  std::vector<wire::Player> Members(const std::string& guildId) const;

  // Stores the message with a time later than that of any before it.
  void Store(wire::Message& message);
  void Push(const std::string& userId, PackageType type, const wire::Message& message);

  const ServerOptions options;
  SQLite::Database db;
  club_client::Statements sql{db};
  std::vector<Delivery> outbox;

 private:
  static std::vector<wire::Player> ReadPlayers(SQLite::Statement& rows);
  static std::vector<wire::GuildInfo> ReadGuilds(SQLite::Statement& rows);
  static std::vector<wire::Message> ReadMessages(SQLite::Statement& rows);

  std::int64_t latestTime_ = 0;
};

template <class Field, class Item>
void Fill(Field* field, const std::vector<Item>& items) {
  field->Add(items.begin(), items.end());
}

}  // namespace ladle::club_server
