/*
 * Picks the fixed sprite and skin names of a track; whatever is not the ring gets the necklace's.
 * The looks are static, so the returned reference stays valid.
 */
#include "events/adventure/adventure_looks.h"

namespace ladle::events {

const TrackLook& LookOf(core::AdventureTrack track) {
  static constexpr TrackLook kRing{"icons/slot_ring", "icons/key:sky", "jin"};
  static constexpr TrackLook kNecklace{"icons/slot_necklace", "icons/key:berry", "lan"};
  return track == core::AdventureTrack::Ring ? kRing : kNecklace;
}

}  // namespace ladle::events
