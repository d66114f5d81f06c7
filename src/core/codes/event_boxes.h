// The kind of box that each timed event pays.
#pragma once

#include <array>
#include <optional>

#include "core/codes/box_type.h"

namespace ladle::core {

// By the event's place in the rotation.
inline constexpr std::array kEventBoxes{BoxType::DoomsdayBox, BoxType::FarmBox, BoxType::MagicBox,
                                        BoxType::FleurineBox, BoxType::SummerBox};

constexpr std::optional<BoxType> BoxOfEvent(int eventIndex) {
  if (eventIndex < 0 || eventIndex >= std::ssize(kEventBoxes)) return std::nullopt;
  return kEventBoxes[eventIndex];
}

}  // namespace ladle::core
