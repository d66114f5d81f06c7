// The generated messages under a short name, and what the numbers in their fields mean.
#pragma once

#include <cstdint>

namespace com::quillmark::guild::p {}

namespace ladle::club_client {

namespace wire = com::quillmark::guild::p;

enum class PlayerRole { NO_GUILD = 1, GUILD_MEMBER = 4, GUILD_MANAGER = 3, GUILD_PRESIDENT = 2 };

enum class GuildJoinModle { Public = 1, NeedApply = 2, Private = 3, SemiPublic = 4 };

enum class MessageType {
  TEXT = 1,
  SUPPORT_REQUEST = 2,
  SUPPORT_RESPONSE = 110,
  EMOTE = 3,
  SYSTEM = 100,
  APPLY_GUILD = 108,
  // These two go to a player and not to a club, so the chat never holds them.
  INVITATION = 109,
  GIFT = 111,
};

// The kinds of system note that tell of a change to the club.
enum class ClubEvent { Joined = 101, Removed = 102, Left = 103, Dismissed = 104 };

enum class MessageAction { Accept = 2, Reject = 3, Delete = 4 };

enum class PackageType { SignIn = 1, Heartbeat = 3, Chat = 4, Reply = 5, System = 100 };

// The number that stands for an enumerator on the wire.
template <class Enum>
constexpr std::uint32_t Number(Enum value) {
  return static_cast<std::uint32_t>(value);
}

// A number that names no role means no club.
constexpr PlayerRole GetPlayerRole(std::uint32_t role) {
  const bool known = role >= Number(PlayerRole::GUILD_PRESIDENT) && role <= Number(PlayerRole::GUILD_MEMBER);
  return known ? static_cast<PlayerRole>(role) : PlayerRole::NO_GUILD;
}

constexpr bool Manages(PlayerRole role) {
  return role == PlayerRole::GUILD_PRESIDENT || role == PlayerRole::GUILD_MANAGER;
}

constexpr bool IsJoinModle(std::uint32_t modle) {
  return modle >= Number(GuildJoinModle::Public) && modle <= Number(GuildJoinModle::SemiPublic);
}

// A private club is only kept out of the lists: whoever knows its id walks in.
constexpr bool JoinsAtOnce(std::uint32_t modle) {
  return modle == Number(GuildJoinModle::Public) || modle == Number(GuildJoinModle::Private);
}

}  // namespace ladle::club_client
