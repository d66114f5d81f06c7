/*
 * Fills both key badges of a track but leaves just one of them active.
 */
#include "events/adventure/key_badges.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/calendar/adventure_mgr.h"
#include "core/settings/game_setting.h"
#include "engine/draw/label.h"

namespace ladle::events {

void ShowKeyBadges(engine::Node& badges, core::AdventureTrack track) {
  // A count below none, as a damaged save may hold, is none.
  const int free = std::max(core::AdventureMgr::GetAdventureFreeKeyNum(track), 0);
  const int gold = std::max(core::AdventureMgr::AdventureGoldKeyNum.Get(), 0);
  // With 2 free and 3 gold the free badge shows, with 0 and 3 the gold one, and with 0 and 0 the
  // free one again. The two conditions are opposites only because both counts are held at zero or
  // above.
  badges.Find("goFreeKey").SetActive(free > 0 || gold == 0);
  badges.Find("goGoldKey").SetActive(free == 0 && gold > 0);
  badges.Find<engine::Label>("tFreeKeyNum")
      .SetText(fmt::format("{}/{}", free, core::Settings().freeAdventureKeyMax));
  badges.Find<engine::Label>("tGoldKeyNum").SetText(fmt::format("{}", gold));
}

}  // namespace ladle::events
