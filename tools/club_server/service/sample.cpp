/*
 * Fills a database that has no club yet with five clubs, their players, season totals and chat
 * lines. Most rows go straight into the tables, past the request handlers and their checks, while
 * chat lines go through World::Store, which gives each its time. One player index runs on across
 * all clubs and decides name, level, clothes and total, so every fill gives the same people; only
 * times, message ids and the season number differ.
 */
#include "club_server/service/sample.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/guid.h"
#include "base/gzip.h"
#include "base/json.h"

namespace ladle::club_server {
namespace {

// The game's seasons, in both of its builds.
constexpr std::array<const char*, 2> kActivities = {"club_season_gp", "club_season_gp_test_1d"};

struct SampleClub {
  const char* name;
  std::uint32_t type;
  int minLevel;
  // With 0 the count comes from the memberLimit option, so the club stays full whatever the limit
  // is set to.
  int members;  // 0 fills it to the limit
};

constexpr std::uint32_t kOpen = Number(club_client::GuildJoinModle::Public);
constexpr std::uint32_t kClosed = Number(club_client::GuildJoinModle::Private);

constexpr std::array<SampleClub, 5> kClubs = {{
    {"Soup Spoons", kOpen, 1, 5},
    {"Night Owls", kOpen, 1, 3},
    {"Sunny Side", kOpen, 1, 8},
    {"Full House", kOpen, 1, 0},
    {"Secret Sauce", kClosed, 1, 4},
}};

constexpr std::array<const char*, 12> kNames = {"Mia",   "Noah", "Lena", "Omar", "Yuki", "Ivan",
                                                "Sofia", "Tom",  "Aiko", "Luca", "Nora", "Raj"};

// A worn item as the game writes it into a profile: the record as JSON text. Groups are rows of the equipment
// table, a hundred to a quality.
std::string Worn(int type, int quality, int variant, int slot, int level) {
  // Types 0 to 2 have a hundred rows to a quality and a variant within it, so type 1, quality 2,
  // variant 1 gives 10 + 200 + 1 = 211. Types 5 and 6 have one row to a quality and ignore the
  // variant, so type 5, quality 1 gives 701. The zeros at 3 and 4 only keep the index equal to the
  // type.
  constexpr std::array<int, 7> kFirstGroup = {0, 10, 20, 0, 0, 700, 800};
  const int id = type >= 5 ? kFirstGroup[type] + quality : kFirstGroup[type] + 100 * quality + variant;
  return base::Json::Object()
      .Set("id", id)
      .Set("lv", level)
      .Set("quality", quality)
      .Set("qualityLv", 0)
      .Set("type", type)
      .Set("exp", 0)
      .Set("totalExp", 0)
      .Set("isEquip", slot)
      .Set("isShowRedDot", 0)
      .ToString();
}

// As the game writes it: compact JSON, gzipped, in Base64. Members dress better as their level grows, and
// from the third on they wear a ring and a necklace too.
std::string Profile(int level, int index) {
  // Two levels share a quality: 1 and 2 give 0, 3 and 4 give 1, 5 and 6 give 2, where it stays.
  const int quality = std::min(2, (level - 1) / 2);
  base::Json profile = base::Json::Object()
                           .Set("el", level)
                           .Set("cc", 1 + level)
                           .Set("cs", 1 + index % 7)
                           .Set("hat", Worn(0, quality, index % 2, 1, level))
                           .Set("clothing", Worn(1, quality, index % 2, 1, level))
                           .Set("handL", Worn(2, quality, index % 2, 1, level));
  // From level 3 the quality is at least 1, so the right hand's quality - 1 can't fall below 0. It
  // also takes the other variant: level 3 with index 2 holds item 120 in the left hand and 21 in
  // the right.
  if (level >= 3) {
    profile.Set("handR", Worn(2, quality - 1, (index + 1) % 2, 2, level - 1))
        .Set("ring", Worn(5, quality, 0, 1, level))
        .Set("necklace", Worn(6, quality, 0, 1, level));
  }
  profile.Set("sex", index % 2).Set("es", level > 4 ? 1 : 0).Set("gl", 1);
  return base::Base64Encode(base::Gzip(profile.ToString()));
}

// A line of the game's chat, as a member's screen sends it.
void Say(World& world, const std::string& guildId, const std::string& userId, const base::Json& note) {
  // The club is both the receiver and the guild of the message. No time is set here, because Store
  // gives it.
  wire::Message message;
  message.set_mid(base::NewGuid());
  message.set_fid(userId);
  message.set_tid(guildId);
  message.set_guild_id(guildId);
  message.set_type(Number(MessageType::TEXT));
  message.set_content(note.ToString());
  world.Store(message);
}

}  // namespace

void FillSample(World& world) {
  // A single club of any origin is enough to stop here, so a restart with the sample option on
  // adds nothing twice.
  if (world.db.execAndGet("SELECT COUNT(*) FROM guilds").getInt() > 0) return;
  const std::int64_t now = world.options.clock();
  // The same whole division as CurrentFlag in seasons.cpp. They must agree, or the totals would
  // land in a season that nobody is shown.
  const std::int64_t flag = now / net::kMillisecondsPerSecond / world.options.seasonSeconds;
  int playerIndex = 0;
  for (const SampleClub& club : kClubs) {
    world.sql.Execute(
        "INSERT INTO guilds (name, badge, description, geo, type, level, ctime) VALUES (?, '', '', '', ?, ?, "
        "?)",
        club.name, club.type, club.minLevel, now);
    // The id is a column computed from the row number, so it has to be read back. This must come
    // before the next insert, which would change last_insert_rowid().
    const std::string guildId =
        world.db.execAndGet("SELECT id FROM guilds WHERE number = last_insert_rowid()").getString();
    const int members = club.members > 0 ? club.members : world.options.memberLimit;
    for (int seat = 0; seat < members; ++seat, ++playerIndex) {
      const std::string id = fmt::format("sample-{}", playerIndex + 1);
      const std::string name = fmt::format("{} {}", kNames[playerIndex % kNames.size()], playerIndex + 1);
      const int level = 1 + playerIndex % 6;
      // Exactly one president to a club: the guild_infos view finds the owner by this role.
      const PlayerRole role = seat == 0 ? PlayerRole::GUILD_PRESIDENT : PlayerRole::GUILD_MEMBER;
      world.sql.Execute(
          "INSERT INTO players (id, name, geo, profile, level, guild, role, joined) VALUES (?, ?, 'US', ?, "
          "?, ?, ?, ?)",
          id, name, Profile(level, playerIndex), level, guildId, Number(role), now + seat);
      // Totals are multiples of 20 from 20 to 180. Index 4 gives 28 % 9 = 1 and so 40, and nine
      // players in a row all get different ones.
      const std::int64_t given = 20 * (1 + (playerIndex * 7) % 9);
      for (const char* activity : kActivities) {
        world.sql.Execute("INSERT INTO contributions VALUES (?, ?, ?, ?, ?, '', '')", activity, flag, guildId,
                          id, given);
      }
      Say(world, guildId, id, base::Json::Object().Set("n", name).Set("t", "1").Set("k", "k_msgJoined"));
      if (seat % 2 == 0) {
        Say(world, guildId, id,
            base::Json::Object().Set("n", name).Set("t", "0").Set("k", "k_msgSalvaged").Set("c", given));
      }
    }
  }
}

}  // namespace ladle::club_server
