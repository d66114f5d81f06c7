// Which of the player's boxes is opened next.
#pragma once

#include <array>
#include <optional>

#include "core/codes/box_type.h"

namespace ladle::core {

// The order in which held boxes are opened: club, events 0 to 3, summer, pet, big, small.
inline constexpr std::array kBoxOpeningOrder{BoxType::GuildBox, BoxType::DoomsdayBox, BoxType::FarmBox,
                                             BoxType::MagicBox, BoxType::FleurineBox, BoxType::SummerBox,
                                             BoxType::PetBox,   BoxType::BigBox,      BoxType::SmallBox};

// The best kind that is held.
std::optional<BoxType> NextBox();

}  // namespace ladle::core
