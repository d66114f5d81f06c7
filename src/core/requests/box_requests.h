// Requests for the box windows.
#pragma once

#include "core/codes/box_type.h"

namespace ladle::core {

// How a box rolls. The sign-in's small box turns its first item of equipment or eggs into a Rare
// wearable; a box without such an item hands that on to the next box that the window opens.
enum class BoxRandomState {
  Plain = 0,
  FirstRare = 10,
};

// A box that `OpenBox` has taken, rolled, credited and stored. The box window answers it by revealing
// the boxes of `BoxQueue` in the order in which they came; a request that finds the queue empty shows
// nothing.
struct OpenBoxRequest {
  BoxType type{};
  BoxRandomState randomState = BoxRandomState::Plain;
};

// Opens every box that the player holds.
struct OpenAllBoxRequest {};

// Offers the free box, at once or for an ad.
struct FreeBoxRequest {};

// The odds of each level of the free box.
struct FreeBoxHelpRequest {};

// The odds of one kind of box.
struct BoxHelpRequest {
  BoxType type{};
};

}  // namespace ladle::core
