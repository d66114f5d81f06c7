// What the two adventure tracks look like.
#pragma once

#include <string_view>

#include "core/codes/adventure_track.h"

namespace ladle::events {

struct TrackLook {
  std::string_view icon;     // the track's, which is also that of what it pays
  std::string_view freeKey;  // its free keys
  std::string_view box;      // the skin of its chest
};

const TrackLook& LookOf(core::AdventureTrack track);

}  // namespace ladle::events
