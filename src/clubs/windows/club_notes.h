// What a line of the club's chat says: the game's own notes in the reader's language. Others' notes are
// input, so one whose key is not its kind's, or with a field that does not hold what it must, says nothing.
#pragma once

#include <optional>
#include <string>

#include "club_client/records/dv_message.h"
#include "clubs/guild_mgr.h"

namespace ladle::clubs {

struct ClubNote {
  std::string text;
  // Which background its row takes; none for a note of no kind.
  std::optional<ClubChatMessageKind> kind;

  bool operator==(const ClubNote&) const = default;
};

// None for a message that the club view does not show.
std::optional<ClubNote> NoteOf(const club_client::DVMessage& msg);

}  // namespace ladle::clubs
