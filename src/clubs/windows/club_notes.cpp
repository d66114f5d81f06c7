#include "clubs/windows/club_notes.h"

#include "base/json.h"
#include "clubs/guild_mgr.h"
#include "shell/texts/text.h"

namespace ladle::clubs {
namespace {

using club_client::DVSystemMessage;
using club_client::MessageType;

const char* KeyOfKind(const std::string& kind) {
  if (kind == "0") return "k_msgSalvaged";
  if (kind == "1") return "k_msgJoined";
  if (kind == "2") return "k_msgLeaved";
  if (kind == "3") return "k_msgKickOut";
  return nullptr;
}

const char* KeyOfNote(int type) {
  switch (static_cast<ClubSystemMessageType>(type)) {
    case ClubSystemMessageType::MemberJoined:
      return "k_msgJoined";
    case ClubSystemMessageType::MemberKicked:
      return "k_msgKickOut";
    case ClubSystemMessageType::MemberLeft:
      return "k_msgLeaved";
    case ClubSystemMessageType::OfflineKick:
      break;
  }
  return nullptr;
}

std::string TextOf(const base::Json* value) { return value && value->IsString() ? value->AsString() : ""; }

}  // namespace

std::optional<std::string> NoteText(const club_client::DVMessage& msg) {
  if (const auto* note = dynamic_cast<const DVSystemMessage*>(&msg)) {
    const char* key = KeyOfNote(note->type);
    if (!key) return std::nullopt;
    const auto extents = base::Json::TryParse(note->extents);
    const std::string name = extents && extents->IsObject() ? TextOf(extents->Find("userName")) : "";
    return shell::Text(key, name);
  }
  if (msg.msgType != MessageType::TEXT) return std::nullopt;
  const auto note = base::Json::TryParse(msg.content);
  if (!note || !note->IsObject()) return std::nullopt;
  const char* key = KeyOfKind(TextOf(note->Find("t")));
  if (!key || TextOf(note->Find("k")) != key) return std::nullopt;
  const base::Json* amount = note->Find("c");
  return shell::Text(key, TextOf(note->Find("n")), amount && amount->IsNumber() ? amount->AsInt64() : 0);
}

}  // namespace ladle::clubs
