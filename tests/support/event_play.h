// A game with the floor's half-second check and the events' transition scenes played by hand.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/calendar/event_transition.h"
#include "core/calendar/game_event_mgr.h"
#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "core/summer/summer_event_mgr.h"
#include "support/test_game.h"

namespace ladle::test {

// The month starts on a Monday, in week 53, with event 3. The summer event follows from the 8th, and event 0
// from the 15th. Days past the 31st count on.
inline base::DateTime January(int day, int hour = 12) {
  return base::DateTime(2024, 1, 1, hour).AddDays(day - 1);
}

class EventPlay : public TestGame {
 public:
  explicit EventPlay(base::DateTime now, TableFiles tables = {})
      : TestGame(
            {.now = now, .syncClock = true, .tables = std::move(tables), .prepare = SupplyDifficulties}) {}

  // Lets the game run on to a later, or an earlier, time.
  void CheckAt(base::DateTime now) {
    SetClock(now);
    WithTransitions([] {
      core::GameEventMgr::CheckTime(false);
      core::SummerEventMgr::CheckTime(false);
    });
  }

  void Enter() {
    WithTransitions(core::GameEventMgr::IsSummerWeek() ? core::SummerEventMgr::EnterEvent
                                                       : core::GameEventMgr::EnterEvent);
  }

  static void ReachLevel(int machine, int level) {
    core::GameEventMgr::UpdateEventTask(core::TaskType::UpgradeMachine, machine, level, false, true);
  }

 private:
  static void SupplyDifficulties() {
    base::Json levels;
    for (int level = 0; level < 4; ++level) {
      levels.Add(base::Json()
                     .Set("difficulty", level)
                     .Set("diffCoefficient", level + 1)
                     .Set("rewardCoefficient", level + 1));
    }
    engine::Assets().Put("GameAsset/GameSetting.json",
                         base::Json().Set("eventDifficultyDatas", levels).ToString());
  }

  static void WithTransitions(void (*action)()) {
    std::optional<int> scene;
    const auto handler = core::HandleRequest<core::EventTransitionRequest>(
        [&](const auto& request) { scene = request.eventIndex; });
    action();
    if (!scene) return;
    if (scene == core::GameEventMgr::kSummerEventIndex) {
      core::SummerEventMgr::InSummerEvent.Set(core::SummerEventMgr::enterState());
      core::GameEventMgr::InEvent.Set(false);
    } else {
      core::GameEventMgr::InEvent.Set(!core::GameEventMgr::InEvent.Get());
    }
    LoadChapter();
    core::EndTransition();
  }
};

}  // namespace ladle::test
