// The chance of each item quality, from Common to Mythic.
#pragma once

#include <array>

#include "core/codes/equip_codes.h"

namespace ladle::core {

using QualityOdds = std::array<double, kQualityCount>;

}  // namespace ladle::core
