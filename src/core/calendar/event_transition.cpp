#include "core/calendar/event_transition.h"

#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/requests/event_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/requests.h"

namespace ladle::core {

void StartEventTransition(int eventIndex) {
  OrkMgr::Event_level_app_end();
  Open(SaveOfflineTimeRequest{});
  DataMgr::SaveGame();
  Open(EventTransitionRequest{eventIndex});
}

engine::Routine CelebrateEventWin() {
  constexpr float kCelebrationSeconds = 1.5f;
  Open(ConfettiRequest{});
  co_await engine::Seconds(kCelebrationSeconds);
}

}  // namespace ladle::core
