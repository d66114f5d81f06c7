// What a line of the club's chat says: the game's own notes in the reader's language. Others' notes are
// input, so one whose key is not its kind's says nothing.
#pragma once

#include <optional>
#include <string>

#include "club_client/records/dv_message.h"

namespace ladle::clubs {

// None for a message that the club view does not show.
std::optional<std::string> NoteText(const club_client::DVMessage& msg);

}  // namespace ladle::clubs
