// The desktop's stand-in for a phone's native layer. It answers the game's calls from inside the process, on
// a later frame and whatever the time scale, and reaches nothing outside this machine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/blank_ads.h"
#include "desktop/bridge_class.h"
#include "desktop/bundled_pack.h"
#include "desktop/data_files.h"
#include "desktop/free_store.h"
#include "desktop/local_account.h"
#include "desktop/support_desk.h"

namespace ladle::desktop {

struct DesktopOptions {
  // Shows the debug tools and turns the club client's log on.
  bool debug = false;
  // The ids of what the store sells.
  std::vector<std::string> products;
  // What the store calls a product on its sheet; without it, or where it says nothing, the product's id.
  std::function<std::string(std::string_view sku)> productName;
  std::map<std::string, std::string> remoteConfig;
  bool isPackPresent = true;
};

// Is the running game's native layer for as long as it lives. Its files go to the device's data folder.
class DesktopLayer {
 public:
  explicit DesktopLayer(DesktopOptions options = {});
  ~DesktopLayer();
  DesktopLayer(const DesktopLayer&) = delete;
  DesktopLayer& operator=(const DesktopLayer&) = delete;

  // By the method's native name: `SetFault("SyncServerTime", Fault::Stall)`.
  void SetFault(const std::string& method, Fault fault) {
    bridge_->SetFault(method, fault);
    support_->SetFault(method, fault);
  }

 private:
  void DefineDeviceMethods(DesktopOptions options);
  void Greet();

  std::shared_ptr<BridgeClass> bridge_ = std::make_shared<BridgeClass>();
  // The customer-support service's own class.
  std::shared_ptr<BridgeClass> support_ = std::make_shared<BridgeClass>();
  DataFiles files_;
  LocalAccount account_;
  FreeStore store_;
  BlankAds ads_;
  BundledPack pack_;
  SupportDesk supportDesk_;
};

}  // namespace ladle::desktop
