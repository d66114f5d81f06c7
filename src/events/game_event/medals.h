// The pictures of the medals, bronze to gold.
#pragma once

#include <string_view>

namespace ladle::events {

// Nothing for a rank of none.
std::string_view MedalSprite(int rank);

}  // namespace ladle::events
