// The levels of the adventure tracks.
#pragma once

#include <array>

#include "core/tables/keyed_rows.h"
#include "core/tables/quality_odds.h"
#include "core/tables/rows/event_rows.h"

namespace ladle::core {

struct AdventureSceneData {
  int sceneId = 0;
  double diffCoeff = 0;
  int rewardNum = 0;
  int challengeTime = 0;
  QualityOdds rates{};
};

class DataAdventure {
 public:
  DataAdventure();

  const GameDatas::AdventureEvent* GetAdventureEvent(int type, int level) const;
  // The number of levels of a track.
  int GetMaxLevel(int type) const;
  AdventureSceneData GetAdventureSceneData(int type, int level) const;
  // For each quality the level, counted from 1, at which it first drops; 0 when it never does.
  std::array<int, kQualityCount> GetUnlockLevel(int type) const;

 private:
  std::vector<const GameDatas::AdventureEvent*> Track(int type) const;

  KeyedRows<GameDatas::AdventureEvent> events_;
};

}  // namespace ladle::core
