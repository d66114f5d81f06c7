// Endless mode, which follows the last city. Each round replays one city at a higher cost; the cities come
// from a bag, so that all are played before any is played again.
#pragma once

#include <string>

#include "engine/prefs/pref.h"

namespace ladle::core {

class EndlessMgr {
 public:
  // 1 while it is being played.
  static inline const engine::IntPref InEndless{"InEndless"};
  // 1 once it has been played.
  static inline const engine::IntPref EndlessStart{"EndlessStart"};
  // The round, and where in it the player is.
  static inline const engine::IntPref EndlessCount{"EndlessCount", 1};
  static inline const engine::IntPref EndlessCity{"EndlessCity"};
  static inline const engine::IntPref EndlessScene{"EndlessScene"};

  // The level that clubs show.
  static int EndlessLv() { return EndlessCount.Get() + (EndlessStart.Get() == 1 ? 1 : 0); }
  static std::string CurrentChapterId();

  // Begins a round in a city other than the last one, if there is another.
  static void StartRandomCity();
  static void ContinueEndlessMode() { InEndless.Set(1); }
  static void BackToNormalCity() { InEndless.Set(0); }
  // These forget the restaurant that is left behind.
  static void NextScene();
  static void NextRandomCity();

  // By how much this round's costs exceed the city's own.
  static float GetCostMultiple();
};

}  // namespace ladle::core
