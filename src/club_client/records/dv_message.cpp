/*
 * Turns chat records into JSON content and back. The constructors that take separate fields write
 * `content` from them once, while the readers store the text in `content` first and then fill the
 * fields from it. Later changes to the fields, as by Receive or ParseExtentInfo, do not reach
 * `content` unless the caller stores a new ToJsonContent there. Extra data is escaped on writing
 * by default and is still escaped after reading, until ParseExtentInfo takes a level off.
 */
#include "club_client/records/dv_message.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "base/errors.h"
#include "base/guid.h"
#include "base/json.h"
#include "club_client/records/content_json.h"

namespace ladle::club_client {
namespace {

using base::Json;

std::string InForm(const std::string& extents, ExtentsForm form) {
  return form == ExtentsForm::Escaped ? EscapeExtents(extents) : extents;
}

// Folds text that does not parse and valid JSON of another kind, such as [1], into one empty
// result, so that the callers can give false without a throw.
std::optional<Json> TryParseObject(std::string_view content) {
  auto json = Json::TryParse(content);
  if (json && !json->IsObject()) json.reset();
  return json;
}

}  // namespace

std::string TypeName(MessageType type) {
  switch (type) {
    case MessageType::TEXT:
      return "TEXT";
    case MessageType::SUPPORT_REQUEST:
      return "SUPPORT_REQUEST";
    case MessageType::SUPPORT_RESPONSE:
      return "SUPPORT_RESPONSE";
    case MessageType::EMOTE:
      return "EMOTE";
    case MessageType::SYSTEM:
      return "SYSTEM";
    case MessageType::APPLY_GUILD:
      return "APPLY_GUILD";
    default:
      // Records keep whatever type they were built with, so a number without a name here is still
      // printed, 99 as "99".
      return std::to_string(static_cast<int>(type));
  }
}

DVMessage::DVMessage(std::string text) : DVMessage(MessageType::TEXT, std::move(text)) {}

DVMessage::DVMessage(MessageType type, std::string text)
    : messageid(base::NewGuid()), content(std::move(text)), msgType(type) {}

// The copy is made through the concrete class, so a derived record has to override this, or its
// clone would lose the fields it adds. The copy keeps the same `messageid`.
MessagePtr DVMessage::Clone() const { return std::make_shared<DVMessage>(*this); }

std::string DVMessage::ToString() const {
  return fmt::format(
      "DVMessage{{dbid={}, messageid='{}', fid='{}', tid='{}', guildid='{}', content='{}', ctime={}, "
      "stime={}, "
      "msgType={}, msgState={}}}",
      dbid, messageid, fid, tid, guildid, content, ctime, stime, TypeName(msgType),
      static_cast<int>(msgState));
}

// The base's default constructor runs here, so `messageid` stays empty until someone fills it, as
// TakeEnvelope does.
DVHelpMessage::DVHelpMessage() { msgType = MessageType::SUPPORT_REQUEST; }

DVHelpMessage::DVHelpMessage(int helpType, int target, std::string extentInfo)
    : DVMessage(MessageType::SUPPORT_REQUEST, ""),
      helpType(helpType),
      target(target),
      extentInfo(std::move(extentInfo)) {
  // This has to wait for the body: the JSON is made from members that are not yet initialised
  // while the base constructor runs.
  content = ToJsonContent();
}

MessagePtr DVHelpMessage::Clone() const { return std::make_shared<DVHelpMessage>(*this); }

std::string DVHelpMessage::ToJsonContent(ExtentsForm form) const {
  return Json::Object()
      .Set("type", helpType)
      .Set("target", target)
      .Set("received", received)
      .Set("extentinfo", InForm(extentInfo, form))
      .ToString();
}

bool DVHelpMessage::ParseJsonContent(std::string contents) {
  // Stored before parsing, so that the text is still at hand when the parse fails; ParseAs logs it
  // from there.
  content = std::move(contents);
  const auto json = TryParseObject(content);
  if (!json) return false;
  // A member that is missing throws here and does not give false. Those read before it have
  // already taken their new values.
  helpType = Required(*json, "type").AsInt();
  target = Required(*json, "target").AsInt();
  received = Required(*json, "received").AsInt();
  if (const Json* extra = json->Find("extentinfo")) extentInfo = extra->AsString();
  return true;
}

// Each call takes off one more level where the text allows it, so a second call can damage the
// data: a\\\\b becomes a\\b, and then a\b.
bool DVHelpMessage::ParseExtentInfo() { return UnescapeExtents(extentInfo); }

int DVHelpMessage::Receive(int count) {
  // All three numbers come from other players, so the sums must not overflow.
  const std::int64_t wanted = std::int64_t{target} - received;
  // With a target of 10 and 8 received, a count of 5 gives 2. A negative count, or a `received`
  // already past the target, gives 0, so `received` never falls. The result is never above a
  // positive `count`, so it fits an int again.
  const auto counted = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, wanted)));
  received += counted;
  return counted;
}

// Unlike the default help request, this goes through the constructor that makes a new `messageid`.
DVSystemMessage::DVSystemMessage() : DVMessage(MessageType::SYSTEM, "") {}

DVSystemMessage::DVSystemMessage(std::string setUserid, int type, std::string showText, std::string extents)
    : DVMessage(MessageType::SYSTEM, ""),
      setUserid(std::move(setUserid)),
      showText(std::move(showText)),
      type(type),
      extents(std::move(extents)) {
  content = ToJsonContent();
}

MessagePtr DVSystemMessage::Clone() const { return std::make_shared<DVSystemMessage>(*this); }

std::string DVSystemMessage::ToJsonContent(ExtentsForm form) const {
  return Json::Object()
      .Set("setUserId", setUserid)
      .Set("showText", showText)
      .Set("type", type)
      .Set("extents", InForm(extents, form))
      .ToString();
}

bool DVSystemMessage::ParseJsonContent(std::string contents) {
  content = std::move(contents);
  // Here a missing member ends in false, where the help reader throws. The order of reading
  // decides what is kept: without "showText", the new `setUserid` and `type` remain.
  try {
    const Json json = ParseObject(content);
    setUserid = Required(json, "setUserId").AsString();
    type = Required(json, "type").AsInt();
    showText = Required(json, "showText").AsString();
    // Extra data is optional. A value of another kind, such as an object, is passed over and
    // leaves `extents` as it was, without failing the note.
    if (const Json& extra = json["extents"]; extra.IsString() || extra.IsNumber()) extents = extra.AsString();
    return true;
  } catch (const base::FormatError&) {
    return false;
  }
}

bool DVSystemMessage::ParseExtentInfo() { return UnescapeExtents(extents); }

DVApply2JoinMessage::DVApply2JoinMessage() { msgType = MessageType::APPLY_GUILD; }

MessagePtr DVApply2JoinMessage::Clone() const { return std::make_shared<DVApply2JoinMessage>(*this); }

bool DVApply2JoinMessage::ParseJsonContent(std::string contents) {
  content = std::move(contents);
  const auto json = TryParseObject(content);
  if (!json) return false;
  // An application without a "username" takes its whole content as the name, so this relies on
  // `content` having been set above.
  userName = json->Has("username") ? (*json)["username"].AsString() : content;
  if (const Json* extra = json->Find("extentinfo")) extentInfo = extra->AsString();
  return true;
}

DVEmoteMessage::DVEmoteMessage(std::string text) : DVMessage(MessageType::EMOTE, std::move(text)) {}

MessagePtr DVEmoteMessage::Clone() const { return std::make_shared<DVEmoteMessage>(*this); }

HelpResponse HelpResponse::Parse(std::string_view content) {
  const Json json = ParseObject(content);
  return {.messageId = json["messageId"].AsString(),
          .count = json.Has("count") ? json["count"].AsInt() : 0,
          .fname = json["fname"].AsString()};
}

// Unlike every other content, this one is indented on the wire.
std::string HelpResponse::ToJsonContent() const {
  // The two strings pass through Json, which adds their quotes and escapes what is inside them;
  // the count is written bare, as a number.
  return fmt::format("{{\n  \"messageId\": {},\n  \"count\": {},\n  \"fname\": {}\n}}",
                     Json(messageId).ToString(), count, Json(fname).ToString());
}

}  // namespace ladle::club_client
