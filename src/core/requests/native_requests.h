// The windows that the native layer's answers call for.
#pragma once

#include <string>

namespace ladle::core {

// Offers a cloud copy beside the local save. `CloudCopy::Parse` has accepted the text.
struct ChooseSaveRequest {
  std::string json;
};

// Delivers a product that was paid for but never delivered.
struct PurchaseRepairRequest {
  std::string sku;
};

}  // namespace ladle::core
