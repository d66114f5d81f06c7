// Which of the player's boxes is opened next.
#pragma once

#include <optional>

#include "core/codes/box_type.h"

namespace ladle::core {

// The best kind that is held.
std::optional<BoxType> NextBox();

}  // namespace ladle::core
