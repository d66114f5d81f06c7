// What the plain player saves up for: always the cheapest thing that the restaurant has on offer.
#pragma once

#include <vector>

#include "core/numbers/long3.h"

namespace ladle::playtest {

struct Offer {
  enum class Kind { MachineLevel, UpgradeTask };

  Kind kind;
  int group;
  core::Long3 price;
};

// The next level of each machine, and the upgrade tasks; the cheapest first.
std::vector<Offer> Offers();

}  // namespace ladle::playtest
