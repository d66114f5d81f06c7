// Makes the merchant's windows, cards and the medal rows known to templates.
#pragma once

namespace ladle::progression {

void RegisterMerchant();

}  // namespace ladle::progression
