// The customer-support service, kept in the data folder: the player's user and language, what they sent,
// and the answers that somebody wrote into the file by hand, each `{"text": "...", "read": false}`. Its
// events reach the game as answers of the native layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "desktop/bridge_class.h"
#include "desktop/data_files.h"
#include "engine/runtime/handle.h"
#include "engine/scene/node.h"

namespace ladle::desktop {

class SupportDesk {
 public:
  static constexpr char kFile[] = "support.json";

  SupportDesk(BridgeClass& support, DataFiles& files);

 private:
  void Listen(const std::string& kind);
  void ReportUnread() const;
  void SignIn(const std::string& userId, const std::string& userName, const std::string& customData);
  void SetLanguage(const std::string& code);
  void ResetUser();
  void Show();
  void Sent(const std::string& message);

  base::Json Read() const;
  void Write(const base::Json& desk);
  int Unread() const;

  BridgeClass& support_;
  DataFiles& files_;
  bool isInitialized_ = false;
  bool isListening_ = false;
  engine::Handle<engine::Node> sheet_;
};

}  // namespace ladle::desktop
