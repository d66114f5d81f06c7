/*
 * Opens the SQLite database, creates its tables, and turns rows into protocol messages. The
 * look-ups build on each other, from Player through Member to Manager and President, and each
 * throws a Refusal at the first condition that fails. Store is the one place here that gives
 * messages their time, and Push only queues frames in the outbox. Neither opens a transaction, so
 * a caller that wants several writes kept or dropped together must hold one.
 */
#include "club_server/service/world.h"

#include <algorithm>
#include <filesystem>

#include "club_client/protocol/frames.h"
#include "club_server/service/sample.h"

namespace ladle::club_server {
namespace {

// Roles are PlayerRole's numbers. A handled message is kept, so that no time is ever given twice.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, name TEXT DEFAULT '', icon TEXT DEFAULT '', geo TEXT DEFAULT '', profile TEXT DEFAULT '',
    level INTEGER DEFAULT 0, score INTEGER DEFAULT 0,
    guild TEXT DEFAULT '', role INTEGER DEFAULT 1, joined INTEGER DEFAULT 0);
  CREATE INDEX IF NOT EXISTS players_by_guild ON players (guild);
  CREATE TABLE IF NOT EXISTS guilds (
    number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT AS (100000 + number),
    name TEXT, badge TEXT, description TEXT, geo TEXT, type INTEGER, level INTEGER, ctime INTEGER);
  CREATE VIEW IF NOT EXISTS guild_infos AS
    SELECT guilds.*, MAX(IIF(role = 2, players.id, '')) AS owner, COUNT(*) AS count, TOTAL(score) AS score
    FROM guilds JOIN players ON guild = guilds.id GROUP BY number;
  CREATE TABLE IF NOT EXISTS messages (
    ctime INTEGER PRIMARY KEY, mid TEXT UNIQUE, fid TEXT, tid TEXT, guild TEXT, type INTEGER, content TEXT,
    handled INTEGER DEFAULT FALSE);
  CREATE TABLE IF NOT EXISTS contributions (
    activity TEXT, flag INTEGER, guild TEXT, player TEXT, total INTEGER, user_extents TEXT, guild_extents TEXT,
    UNIQUE (activity, flag, guild, player));
  CREATE TABLE IF NOT EXISTS claims (
    activity TEXT, flag INTEGER, player TEXT, reward TEXT, UNIQUE (activity, flag, player, reward));
  CREATE TABLE IF NOT EXISTS seats (activity TEXT, player TEXT, room INTEGER, UNIQUE (activity, player));
  COMMIT;
)";

std::filesystem::path DatabasePath(const std::filesystem::path& dataDir) {
  // SQLite creates a missing file but not the directories above it.
  std::filesystem::create_directories(dataDir);
  return dataDir / "clubs.db";
}

}  // namespace

World::World(const ServerOptions& options)
    : options(options),
      db(DatabasePath(options.dataDir).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
  // Runs at every start: what exists is left alone, so a column added to the schema does not reach
  // a table that is already there.
  db.exec(kSchema);
  // Carries the order of times over a restart, even if the clock has been set back. Without
  // messages the maximum is NULL, which reads as 0.
  latestTime_ = db.execAndGet("SELECT MAX(ctime) FROM messages").getInt64();
  if (options.sample) {
    // All or nothing matters here: FillSample skips a database with any club, so a half-finished
    // fill would never be completed.
    SQLite::Transaction transaction(db);
    FillSample(*this);
    transaction.commit();
  }
}

// Reads the guild_infos view, which joins the players, so a club without a single member counts as
// not found.
wire::GuildInfo World::Guild(const std::string& id) const {
  const auto found = Guilds("id = ?", id);
  Require(!found.empty(), Status::NotFound, "there is no such club");
  return found.front();
}

wire::Player World::Player(const std::string& id) const {
  const auto found = Players("id = ?", id);
  Require(!found.empty(), Status::NotFound, "there is no such player");
  return found.front();
}

wire::Player World::Member(const std::string& id, const std::string& guildId) const {
  wire::Player player = Player(id);
  // Players outside any club have an empty guild, so without the first test an empty guildId would
  // match them as members.
  Require(!guildId.empty() && player.guild_id() == guildId, Status::Forbidden,
          "the player is not in the club");
  return player;
}

wire::Player World::Manager(const std::string& id, const std::string& guildId) const {
  // Member comes first, so an unknown player gives NotFound and one of another club Forbidden,
  // before the role is looked at.
  wire::Player player = Member(id, guildId);
  Require(Manages(GetPlayerRole(player.role())), Status::Forbidden, "only a manager may do that");
  return player;
}

wire::Player World::President(const std::string& id, const std::string& guildId) const {
  wire::Player player = Member(id, guildId);
  Require(GetPlayerRole(player.role()) == PlayerRole::GUILD_PRESIDENT, Status::Forbidden,
          "only the president may do that");
  return player;
}

std::vector<wire::Player> World::Members(const std::string& guildId) const {
  // Players who joined in the same millisecond keep the order of their rows.
  return Players("guild = ? ORDER BY joined, rowid", guildId);
}

void World::Store(wire::Message& message) {
  Require(!message.mid().empty(), Status::BadRequest, "the message has no id");
  // The column is UNIQUE anyway, but a failed insert would reach the caller as InternalError
  // instead of Conflict.
  Require(Messages("mid = ?", message.mid()).empty(), Status::Conflict, "the message id is taken");
  // The time is the table's primary key, so no two messages may share one. With the latest at
  // 1000, a clock of 1500 gives 1500, while 1000 or 990 gives 1001.
  const std::int64_t ctime = std::max(options.clock(), latestTime_ + 1);
  // Not taken back if the surrounding transaction fails. That leaves a gap in the times but keeps
  // them rising.
  latestTime_ = ctime;
  // The caller's message is changed too, so a copy pushed after Store carries the stored time.
  message.set_ctime(ctime);
  sql.Execute(
      "INSERT INTO messages (ctime, mid, fid, tid, guild, type, content) VALUES (?, ?, ?, ?, ?, ?, ?)", ctime,
      message.mid(), message.fid(), message.tid(), message.guild_id(), message.type(), message.content());
}

void World::Push(const std::string& userId, PackageType type, const wire::Message& message) {
  auto frame = club_client::EncodeFrame(type, message.SerializeAsString());
  // Throwing here undoes the whole step when it runs under Service, including a message stored
  // just before.
  Require(frame.has_value(), Status::BadRequest, "the message is too long for the chat");
  outbox.push_back({userId, std::move(*frame)});
}

// Columns are found by name, so their order in the table doesn't matter, but a renamed column
// throws when it is read.
std::vector<wire::Player> World::ReadPlayers(SQLite::Statement& rows) {
  std::vector<wire::Player> players;
  while (rows.executeStep()) {
    wire::Player& player = players.emplace_back();
    player.set_user_id(rows.getColumn("id").getString());
    player.set_user_name(rows.getColumn("name").getString());
    player.set_user_icon(rows.getColumn("icon").getString());
    player.set_country_code(rows.getColumn("geo").getString());
    player.set_extended_info(rows.getColumn("profile").getString());
    player.set_level(rows.getColumn("level").getUInt());
    player.set_score(rows.getColumn("score").getInt64());
    player.set_guild_id(rows.getColumn("guild").getString());
    player.set_role(rows.getColumn("role").getUInt());
    player.set_guild_time(rows.getColumn("joined").getInt64());
  }
  return players;
}

std::vector<wire::GuildInfo> World::ReadGuilds(SQLite::Statement& rows) {
  std::vector<wire::GuildInfo> guilds;
  while (rows.executeStep()) {
    wire::GuildInfo& guild = guilds.emplace_back();
    guild.set_id(rows.getColumn("id").getString());
    guild.set_name(rows.getColumn("name").getString());
    guild.set_badge(rows.getColumn("badge").getString());
    guild.set_description(rows.getColumn("description").getString());
    guild.set_geo(rows.getColumn("geo").getString());
    guild.set_type(rows.getColumn("type").getUInt());
    guild.set_level(rows.getColumn("level").getUInt());
    guild.set_ctime(rows.getColumn("ctime").getInt64());
    // The owner, count and score come from the view, not from the guilds table. The owner is empty
    // if no member has the president's role.
    guild.set_owner_id(rows.getColumn("owner").getString());
    guild.set_count(rows.getColumn("count").getUInt());
    // TOTAL gives a floating-point sum, which is read here as a whole number.
    guild.set_score(rows.getColumn("score").getInt64());
  }
  return guilds;
}

// The handled flag isn't passed on, so a caller who cares about it must filter in its WHERE text.
std::vector<wire::Message> World::ReadMessages(SQLite::Statement& rows) {
  std::vector<wire::Message> messages;
  while (rows.executeStep()) {
    wire::Message& message = messages.emplace_back();
    message.set_ctime(rows.getColumn("ctime").getInt64());
    message.set_mid(rows.getColumn("mid").getString());
    message.set_fid(rows.getColumn("fid").getString());
    message.set_tid(rows.getColumn("tid").getString());
    message.set_guild_id(rows.getColumn("guild").getString());
    message.set_type(rows.getColumn("type").getUInt());
    message.set_content(rows.getColumn("content").getString());
  }
  return messages;
}

}  // namespace ladle::club_server
