// How a field of another member's record is read. Such records are input, so a field that does not hold
// what it must reads as absent, and loses no more than what it fills.
#pragma once

#include <cstdint>
#include <optional>

#include "base/json.h"

namespace ladle::clubs {

// A whole number, or a text that holds one; none for anything else, 5.5 and 1e40 too.
std::optional<std::int64_t> WholeNumberOf(const base::Json* field);

// A number that can be read as one; none for anything else, a number too small to hold too.
std::optional<double> NumberOf(const base::Json* field);

}  // namespace ladle::clubs
