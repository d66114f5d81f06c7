// The colour of every outline, and of plain text.
#pragma once

#include "engine/math/color.h"

namespace ladle::engine {

inline constexpr Color kInk = Color::Rgb(0x4A2B20);

}  // namespace ladle::engine
