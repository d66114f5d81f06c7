// The keys of a track as its rows and level choice show them: its free keys while it has any, or else the
// gold keys that fit every track.
#pragma once

#include "core/codes/adventure_track.h"
#include "engine/scene/node.h"

namespace ladle::events {

void ShowKeyBadges(engine::Node& badges, core::AdventureTrack track);

}  // namespace ladle::events
