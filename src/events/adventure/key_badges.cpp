#include "events/adventure/key_badges.h"

#include <fmt/core.h>

#include "core/calendar/adventure_mgr.h"
#include "core/settings/game_setting.h"
#include "engine/draw/label.h"

namespace ladle::events {

void ShowKeyBadges(engine::Node& badges, core::AdventureTrack track) {
  const int free = core::AdventureMgr::GetAdventureFreeKeyNum(track);
  const int gold = core::AdventureMgr::AdventureGoldKeyNum.Get();
  badges.Find("goFreeKey").SetActive(free > 0 || gold == 0);
  badges.Find("goGoldKey").SetActive(free == 0 && gold > 0);
  badges.Find<engine::Label>("tFreeKeyNum")
      .SetText(fmt::format("{}/{}", free, core::Settings().freeAdventureKeyMax));
  badges.Find<engine::Label>("tGoldKeyNum").SetText(fmt::format("{}", gold));
}

}  // namespace ladle::events
