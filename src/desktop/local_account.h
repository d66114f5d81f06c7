// Signing in, and the "cloud": a file in the data folder. Carrying that file to another installation moves
// the game there.
#pragma once

#include <string>

#include "base/json.h"
#include "desktop/bridge_class.h"
#include "desktop/data_files.h"

namespace ladle::desktop {

class LocalAccount {
 public:
  static constexpr char kAccountFile[] = "account.json";
  static constexpr char kCloudFile[] = "cloud_save.json";

  LocalAccount(BridgeClass& bridge, DataFiles& files);

 private:
  void Login();
  void OfferUnseenCopy();
  void Upload(int type);
  void Delete();
  // Notes that the player has had their say on the copy that is there now.
  void MarkCopySeen();
  bool SaveAccount();

  BridgeClass& bridge_;
  DataFiles& files_;
  std::string userId_;  // empty until the player signs in
  std::string seenCopy_;
  bool hasOffered_ = false;
  base::Json pairs_;
};

}  // namespace ladle::desktop
