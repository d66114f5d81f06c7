// The support desk that the settings window opens: the customer-support service's own screen.
#pragma once

#include "base/signal.h"

namespace ladle::store {

class SupportDesk {
 public:
  SupportDesk();

 private:
  base::Subscription requests_;
};

}  // namespace ladle::store
