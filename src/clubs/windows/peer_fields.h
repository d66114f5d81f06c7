// How a field of another member's record is read. Such records are input, so a field that does not hold
// what it must reads as absent, and loses no more than what it fills.
#pragma once

#include <cstdint>
#include <optional>

#include "base/json.h"

namespace ladle::clubs {

// A whole number, or a text that holds one; none for anything else, 5.5 and 1e40 too.
std::optional<std::int64_t> WholeNumberOf(const base::Json* field);

}  // namespace ladle::clubs
