// The windows, scenes and effects that the timed events ask for.
#pragma once

#include <optional>

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/codes/adventure_track.h"

namespace ladle::core {

struct GameEventRequest {};
struct MerchantRequest {};
// The merchant's offer of free merchant gems, to a player who left it empty-handed.
struct FreeGreenGemRequest {};
struct ChallengeEventRequest {};

// The scene that leads into or out of an event's restaurant: "GameEvent" followed by the index.
struct EventTransitionRequest {
  int eventIndex = 0;
};

// The window shows the next reward in line, `GameEventMgr::NextReward()`, and pays what
// `GameEventMgr::TakeReward()` gives it. The request comes again and again while a reward waits, and a window
// that is showing ignores it.
struct EventTaskRewardRequest {
  EventTaskReward reward;
};

struct SummerEventRequest {};
struct SummerTaskRequest {};
struct SummerPassRequest {};
struct SummerPassEndRewardRequest {};
struct SummerDiveRequest {};
struct SummerEventFinishRequest {};

struct QuitAdventureRequest {};

// The list of tracks; with a track, its level selection too.
struct AdventureRequest {
  std::optional<AdventureTrack> track;
};

// The scene that leads into or out of an adventure.
struct AdventureTransitionRequest {};

// A win brings its rewards, which are already stored.
struct AdventureEndRequest {
  bool won = false;
  AdventureReward reward;
};

struct ConfettiRequest {};

}  // namespace ladle::core
