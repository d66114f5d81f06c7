// What the chat tells its owner. Every call comes on the owner's thread and may call back into the client.
#pragma once

#include <string>

#include "club_client/records/dv_message.h"

namespace ladle::club_client {

// The codes of OnConnectFailed.
inline constexpr int kCannotConnect = 204;
inline constexpr int kNoUserOrGuild = 304;

class ConnectStateListener {
 public:
  virtual ~ConnectStateListener() = default;

  virtual void OnStartConnect() = 0;
  virtual void OnConnected() = 0;
  virtual void OnConnectFailed(int code, const std::string& errorMsg) = 0;
  // The connection was lost. The client does not reconnect by itself.
  virtual void OnDisconnected(int code) = 0;
};

// The codes of OnSendFailed.
inline constexpr int kSendTimedOut = 103;
inline constexpr int kNotConnected = 104;
inline constexpr int kIoError = 304;
inline constexpr const char* kIoErrorText = "IO Error!";

class MessageListener {
 public:
  virtual ~MessageListener() = default;

  virtual void OnStartSend(const MessagePtr& msg) = 0;
  // `msg` is the stored copy. A late acknowledgement brings this even after OnSendFailed.
  virtual void OnSendSuccess(const MessagePtr& msg) = 0;
  virtual void OnSendFailed(const MessagePtr& msg, int code, const std::string& errorMsg) = 0;
  // The message is already stored.
  virtual void OnReceived(const MessagePtr& msg) = 0;
  // The player `fuid` gave `count` to the help request `msgid`.
  virtual void OnResponseHelp(const std::string& msgid, const std::string& fuid, int count) = 0;
};

}  // namespace ladle::club_client
