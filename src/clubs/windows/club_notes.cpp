#include "clubs/windows/club_notes.h"

#include "base/json.h"
#include "clubs/guild_mgr.h"
#include "clubs/windows/peer_fields.h"
#include "shell/texts/text.h"

namespace ladle::clubs {
namespace {

using club_client::DVSystemMessage;
using club_client::MessageType;

using enum ClubChatMessageKind;

const char* KeyOf(ClubChatMessageKind kind) {
  switch (kind) {
    case Salvaged:
      return "k_msgSalvaged";
    case Joined:
      return "k_msgJoined";
    case Leaved:
      return "k_msgLeaved";
    case KickOut:
      return "k_msgKickOut";
  }
  return nullptr;
}

// This game writes the kind as a text, "0"; other clients of the service write the number.
std::optional<ClubChatMessageKind> KindOf(std::optional<std::int64_t> kind) {
  if (kind == 0) return Salvaged;
  if (kind == 1) return Joined;
  if (kind == 2) return Leaved;
  if (kind == 3) return KickOut;
  return std::nullopt;
}

// The service's notes look like the members' own of the same kind.
std::optional<ClubChatMessageKind> KindOfNote(int type) {
  switch (static_cast<ClubSystemMessageType>(type)) {
    case ClubSystemMessageType::MemberJoined:
      return Joined;
    case ClubSystemMessageType::MemberKicked:
      return KickOut;
    case ClubSystemMessageType::MemberLeft:
      return Leaved;
    case ClubSystemMessageType::OfflineKick:
      break;
  }
  return std::nullopt;
}

std::string TextOf(const base::Json* value) { return value && value->IsString() ? value->AsString() : ""; }

}  // namespace

std::optional<ClubNote> NoteOf(const club_client::DVMessage& msg) {
  if (const auto* note = dynamic_cast<const DVSystemMessage*>(&msg)) {
    const auto kind = KindOfNote(note->type);
    if (!kind) return std::nullopt;
    // A note heard live still has its extents in their escaped form.
    auto extents = base::Json::TryParse(note->extents);
    if (!extents || !extents->IsObject()) {
      DVSystemMessage unescaped = *note;
      if (unescaped.ParseExtentInfo()) extents = base::Json::TryParse(unescaped.extents);
    }
    const std::string name = extents && extents->IsObject() ? TextOf(extents->Find("userName")) : "";
    return ClubNote{.text = shell::Text(KeyOf(*kind), name), .kind = kind};
  }
  if (msg.msgType != MessageType::TEXT) return std::nullopt;
  const auto note = base::Json::TryParse(msg.content);
  if (!note || !note->IsObject()) return std::nullopt;
  const auto kind = KindOf(WholeNumberOf(note->Find("t")));
  if (!kind || TextOf(note->Find("k")) != KeyOf(*kind)) return std::nullopt;
  // A donation says how much was given.
  const auto amount = WholeNumberOf(note->Find("c"));
  if (*kind == Salvaged && !amount) return std::nullopt;
  return ClubNote{.text = shell::Text(KeyOf(*kind), TextOf(note->Find("n")), amount.value_or(0)),
                  .kind = kind};
}

}  // namespace ladle::clubs
