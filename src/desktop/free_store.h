// A store that charges nothing. It asks the player on its own sheet, remembers what was bought, so that
// purchases can be restored, and keeps what was paid for until the game says that it has granted it and the
// grant is stored: what is left at a start is reported again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/bridge_class.h"
#include "desktop/data_files.h"
#include "engine/runtime/handle.h"
#include "engine/runtime/host.h"
#include "engine/scene/node.h"

namespace ladle::desktop {

class FreeStore {
 public:
  static constexpr char kPurchasesFile[] = "purchases.json";
  static constexpr char kUndeliveredFile[] = "undelivered.json";

  // A product's id ends in its price in US cents. `productName` says what the sheet calls a product.
  FreeStore(BridgeClass& bridge, DataFiles& files, std::vector<std::string> products,
            std::function<std::string(std::string_view sku)> productName);

  // Offers again each product that was paid for and never delivered. For the game's first call.
  void ReportUndelivered() const;

 private:
  void ReportPrices() const;
  void ReportHistory() const;
  void Ask(const std::string& sku);
  // With the reply of the call that asked.
  void Pay(const std::string& sku, const BridgeClass::Reply& reply);
  static void Decline(const std::string& sku, const BridgeClass::Reply& reply, int state);
  // Forgets the products that the game has granted, once what it granted is on disk.
  void Delivered();
  std::vector<std::string> List(const char* file) const;

  BridgeClass& bridge_;
  DataFiles& files_;
  std::vector<std::string> products_;
  std::function<std::string(std::string_view)> productName_;
  engine::Handle<engine::Node> sheet_;
  // Granted, and waiting for the game's save to be stored.
  std::vector<std::string> granted_;
  engine::Host retry_;
};

}  // namespace ladle::desktop
