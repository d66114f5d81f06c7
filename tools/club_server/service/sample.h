// A few clubs to find, join and look at, for a database that has none yet.
#pragma once

#include "club_server/service/world.h"

namespace ladle::club_server {

// Three public clubs for beginners with members, chat and a season under way; a full one; a private one.
void FillSample(World& world);

}  // namespace ladle::club_server
