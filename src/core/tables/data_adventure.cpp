/*
 * Keeps the levels of all adventure tracks in one table, keyed by track type and level, and reads
 * scenes, odds and unlock levels from it. A track has no list of its own: `Track` filters the
 * whole table at each call.
 */
#include "core/tables/data_adventure.h"

#include <algorithm>

#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::AdventureEvent;

namespace {

QualityOdds OddsOfLevel(const AdventureEvent& row) {
  // The order must follow the quality numbers, because `GetUnlockLevel` uses a quality as the
  // index into these odds.
  return {row.commonRate, row.rareRate, row.epicRate, row.legendaryRate, row.ultimateRate, row.mythicRate};
}

}  // namespace

DataAdventure::DataAdventure()
    : events_(LoadDatas<AdventureEvent>(),
              [](const AdventureEvent& row) { return PairKey(row.eventType, row.lv); }) {}

std::vector<const AdventureEvent*> DataAdventure::Track(int type) const {
  return events_.Where([type](const AdventureEvent& row) { return row.eventType == type; });
}

const AdventureEvent* DataAdventure::GetAdventureEvent(int type, int level) const {
  return events_.Find(PairKey(type, std::max(0, std::min(level, events_.Count() - 1))));
}

int DataAdventure::GetMaxLevel(int type) const { return static_cast<int>(Track(type).size()); }

AdventureSceneData DataAdventure::GetAdventureSceneData(int type, int level) const {
  const AdventureEvent& row = Required(GetAdventureEvent(type, level));
  return {row.sceneId, row.diffCoeff, row.rewardNum, row.challengeTime, OddsOfLevel(row)};
}

std::array<int, kQualityCount> DataAdventure::GetUnlockLevel(int type) const {
  std::array<int, kQualityCount> levels{};
  for (const AdventureEvent* row : Track(type)) {
    const QualityOdds odds = OddsOfLevel(*row);
    for (int quality = 0; quality < kQualityCount; ++quality) {
      // Only the first row with odds above 0 counts, as later ones find the entry filled. Rows
      // count levels from 0, so a quality first seen at `lv` 3 gives 4, and one seen at `lv` 0
      // gives 1, distinct from the 0 for never.
      if (levels[quality] == 0 && odds[quality] > 0) levels[quality] = row->lv + 1;
    }
  }
  return levels;
}

}  // namespace ladle::core
