/*
 * Turns a rank into a medal's picture name by table lookup; 1 to 3 have one, while 0, negatives
 * and larger ranks give an empty name.
 */
#include "events/game_event/medals.h"

#include <array>

namespace ladle::events {

std::string_view MedalSprite(int rank) {
  constexpr std::array<std::string_view, 4> kMedals{"", "icons/medal:wood", "icons/medal:steel",
                                                    "icons/medal:butter"};
  return rank > 0 && rank < static_cast<int>(kMedals.size()) ? kMedals.at(static_cast<std::size_t>(rank))
                                                             : "";
}

}  // namespace ladle::events
