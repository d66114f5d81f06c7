// The records of the chat. A kind with fields of its own also carries them as JSON, in `content`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "club_client/protocol/wire.h"

namespace ladle::club_client {

enum class MessageState { Sending = 1, Failed = 2, Sent = 3 };

// For the log. A type that the chat does not know is named by its number.
std::string TypeName(MessageType type);

struct DVMessage;
using MessagePtr = std::shared_ptr<DVMessage>;
using MessageList = std::vector<MessagePtr>;

struct DVMessage {
  DVMessage() = default;
  // These make a new `messageid`.
  explicit DVMessage(std::string text);
  DVMessage(MessageType type, std::string text);
  virtual ~DVMessage() = default;

  virtual MessagePtr Clone() const;
  // Negative when this message is the earlier.
  int CompareTo(const DVMessage& other) const { return (ctime > other.ctime) - (ctime < other.ctime); }
  std::string ToString() const;

  int dbid = 0;
  std::string messageid;
  // The sender, and the target: for chat, the club.
  std::string fid;
  std::string tid;
  std::string guildid;
  std::string content;
  // Milliseconds since 1970: by the server's clock once it has the message, and by ours when it was sent.
  std::int64_t ctime = 0;
  std::int64_t stime = 0;
  MessageType msgType = MessageType::TEXT;
  MessageState msgState = MessageState::Sending;
};

// How a content holds the caller's extra data: escaped once more, as it is sent, or as the record holds it.
enum class ExtentsForm { Escaped, AsHeld };

struct DVHelpMessage final : DVMessage {
  DVHelpMessage();
  DVHelpMessage(int helpType, int target, std::string extentInfo);

  MessagePtr Clone() const override;
  std::string ToJsonContent(ExtentsForm form = ExtentsForm::Escaped) const;
  // Gives false for a text that is no JSON object, and throws base::FormatError for one with wrong members.
  bool ParseJsonContent(std::string contents);
  // Unescapes `extentInfo`, and gives false if it was not escaped.
  bool ParseExtentInfo();
  // Counts help up to the target, and gives how much was counted.
  int Receive(int count);

  int helpType = 0;
  int target = 0;
  int received = 0;
  std::string extentInfo;
};

struct DVSystemMessage final : DVMessage {
  DVSystemMessage();
  DVSystemMessage(std::string setUserid, int type, std::string showText, std::string extents);

  MessagePtr Clone() const override;
  std::string ToJsonContent(ExtentsForm form = ExtentsForm::Escaped) const;
  // Gives false if it could not read every field; those before the fault are kept.
  bool ParseJsonContent(std::string contents);
  bool ParseExtentInfo();

  // The member whom the note concerns.
  std::string setUserid;
  std::string showText;
  // A ClubEvent, or a number of the game's own.
  int type = 0;
  std::string extents;
};

struct DVApply2JoinMessage final : DVMessage {
  DVApply2JoinMessage();

  MessagePtr Clone() const override;
  // Gives false for a text that is no JSON object, and throws base::FormatError for one with wrong members.
  bool ParseJsonContent(std::string contents);

  std::string userName;
  std::string extentInfo;
};

struct DVEmoteMessage final : DVMessage {
  explicit DVEmoteMessage(std::string text);

  MessagePtr Clone() const override;
};

// The content of a SUPPORT_RESPONSE.
struct HelpResponse {
  // Throws base::FormatError for a text that is no JSON object. A member that it lacks is empty or zero.
  static HelpResponse Parse(std::string_view content);
  std::string ToJsonContent() const;

  std::string messageId;
  int count = 0;
  std::string fname;
};

}  // namespace ladle::club_client
