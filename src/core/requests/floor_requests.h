// The windows and bubbles that the restaurant floor asks for.
#pragma once

#include <cstdint>

#include "core/numbers/long3.h"

namespace ladle::core {

// Toggles a machine's bubble, and closes any other: the unlock bubble at level 0, else the upgrade bubble.
struct MachineBubbleRequest {
  int groupId = 0;
};

struct CloseMachineBubbleRequest {};

// The investor's gift, which is gems if there are any and else gold.
struct InvestorRequest {
  Long3 gold;
  std::int64_t gems = 0;
};

// The robot's offer of a speed-up for an ad.
struct SpeedUpRequest {};

struct HelperRequest {};
struct SpecialWorkerRequest {};
struct EventOfferRequest {};

// Tells of the gems that make up for changed equipment.
struct NoticeRequest {};

}  // namespace ladle::core
