// A store that charges nothing. It remembers what was bought, so that purchases can be restored.
#pragma once

#include <string>
#include <vector>

#include "desktop/bridge_class.h"
#include "desktop/data_files.h"

namespace ladle::desktop {

class FreeStore {
 public:
  // A product's id ends in its price in US cents.
  FreeStore(BridgeClass& bridge, DataFiles& files, std::vector<std::string> products);

 private:
  void ReportPrices() const;
  void ReportHistory() const;
  void Pay(const std::string& sku);
  void Decline(const std::string& sku) const;
  std::vector<std::string> History() const;

  BridgeClass& bridge_;
  DataFiles& files_;
  std::vector<std::string> products_;
};

}  // namespace ladle::desktop
