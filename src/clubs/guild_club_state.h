// The club as the rest of the game sees it, read off the club manager.
#pragma once

#include <memory>

#include "core/data/club_state.h"

namespace ladle::clubs {

std::unique_ptr<core::ClubState> MakeGuildClubState();

}  // namespace ladle::clubs
