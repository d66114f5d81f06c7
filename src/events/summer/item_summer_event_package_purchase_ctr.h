// An offer of the summer screens: the pack's price, its contents, its buy button and, for an event offer, the
// time the event has left. Beside the pack's own counts it shows those of its other currencies, tOtherItems0,
// tOtherItems1...
#pragma once

#include "store/rows/package_rows.h"

namespace ladle::events {

class ItemSummerEventPackagePurchaseCtr : public store::ItemPackagePurchaseCtr {
 protected:
  void SetData() override;
};

}  // namespace ladle::events
