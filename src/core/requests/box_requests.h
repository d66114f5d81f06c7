// Requests for the box windows.
#pragma once

#include "core/codes/box_type.h"

namespace ladle::core {

// Opens one box, which the sender has already taken from the player's stock.
struct OpenBoxRequest {
  BoxType type{};
};

// Opens every box that the player holds.
struct OpenAllBoxRequest {};

// Offers a box for an ad.
struct FreeBoxRequest {};

}  // namespace ladle::core
