/*
 * Opens the transition scenes of events and adventures, with one flag shared by both kinds so that
 * a second start is ignored. A start saves the offline time, then the game if asked, and raises
 * the flag before it opens the request. The flag stays up until `EndTransition`, or drops at once
 * if `Open` returns false.
 */
#include "core/calendar/event_transition.h"

#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/requests/event_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/requests.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

struct TransitionState {
  bool isRunning = false;
};

bool& Running() { return engine::Service<TransitionState>().isRunning; }

template <class Request>
void StartTransition(const Request& request, bool isSave) {
  if (Running()) return;
  Open(SaveOfflineTimeRequest{.isEveryMode = true});
  if (isSave) DataMgr::SaveGame();
  // A scene that answers at once may end it at once.
  Running() = true;
  if (!Open(request)) Running() = false;
}

}  // namespace

void StartEventTransition(int eventIndex) {
  // Checked here as well as in `StartTransition`, so that an ignored start reports nothing to
  // analytics.
  if (Running()) return;
  OrkMgr::Event_level_app_end();
  StartTransition(EventTransitionRequest{eventIndex}, true);
}

void StartAdventureTransition(bool isSave) { StartTransition(AdventureTransitionRequest{}, isSave); }

bool IsTransitionRunning() { return Running(); }

void EndTransition() { Running() = false; }

engine::Routine CelebrateEventWin() {
  constexpr float kCelebrationSeconds = 1.5f;
  Open(ConfettiRequest{});
  co_await engine::Seconds(kCelebrationSeconds);
}

}  // namespace ladle::core
