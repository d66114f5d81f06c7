// Adventure mode: two ladders of restaurants played against the clock. A key is spent only on a win.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_span.h"
#include "core/codes/adventure_track.h"
#include "core/records/bean_equip.h"
#include "engine/prefs/pref.h"
#include "engine/runtime/routine.h"

namespace ladle::core {

// What a win brings, already granted.
struct AdventureReward {
  EquipItems items;  // in the order they are opened
  bool isExtraKey = false;
};

class AdventureMgr {
 public:
  static constexpr int kStartingKeys = 5;
  static constexpr int kRingCity = -5;
  static constexpr int kNecklaceCity = -6;

  // Gold keys fit both tracks.
  static inline const engine::IntPref AdventureGoldKeyNum{"AdventureGoldKeyNum"};
  static inline const engine::IntPref Adventure1FreeKeyNum{"Adventure1FreeKeyNum", kStartingKeys};
  static inline const engine::IntPref Adventure2FreeKeyNum{"Adventure2FreeKeyNum", kStartingKeys};
  // The highest unlocked level and the selected one, counted from 0.
  static inline const engine::IntPref AdventureRingLevel{"AdventureRingLevel"};
  static inline const engine::IntPref AdventureNecklaceLevel{"AdventureNecklaceLevel"};
  static inline const engine::IntPref SelectRingLevel{"SelectRingLevel"};
  static inline const engine::IntPref SelectNecklaceLevel{"SelectNecklaceLevel"};

  // At load: a stored level that the track does not have is read as the nearest, with an error.
  static void ClampStoredLevels();
  static int GetAdventureFreeKeyNum(AdventureTrack track);
  // A free key of the track or a gold key. A count below 0, as a damaged save may hold, is none.
  static bool HasKey(AdventureTrack track);
  static int GetAdventureLevel(AdventureTrack track);
  static int GetAdventureSelectLevel(AdventureTrack track);
  // For a new day: tops each track's free keys up to the daily number.
  static void RefillFreeKeys();
  static void DebugSetLevelToMax();
  // For the debug tools: selects, and unlocks if need be, the first level that plays that map.
  static void SelectLevelOfScene(AdventureTrack track, int sceneId);

  // The track of the current or the last adventure, and its selected level.

  static AdventureTrack AdventureIndex();
  static void SetAdventureIndex(AdventureTrack track);
  static int AdventCityId();
  static int AdventSceneId();
  // "-5_0", which follows "Map_" in the map's name.
  static std::string GetAdventureMapPath();
  static float GetAdventureCoefficient();
  static int GetAdventureRewardNum();
  static int AdventureChallengeTime();  // seconds

  // A run. None of this is stored, so a restart ends it.

  // The transition scene flips it.
  static bool& inAdventureEvent();
  static void EnterEvent(AdventureTrack track);
  static void ExitEvent();
  static void SetStartAdventure();
  static base::TimeSpan SpAdventureChallengeTime();
  static void SetSpAdventureChallengeTime(base::TimeSpan time);
  // The win: confetti, the rewards rolled and granted, the window that opens them, then the key and the
  // next level.
  static engine::Routine FinishEvent();
  // The items of the level being played, each drawn by its odds and stored, and the extra key that a vault
  // skill may add to the track.
  static AdventureReward RollReward();
  static void LoseEvent();
  // Spends a free key of the track or, with none left, a gold key; never one that is not there.
  static void SetAdventureFreeKeySub();
  // Moves on to the next level if the highest one was won.
  static void SetNext();

  // The track whose level selection reopens when the player is back.
  static std::optional<AdventureTrack>& autoShowAdventureIndex();
  static void AutoShowSelectView();
};

}  // namespace ladle::core
