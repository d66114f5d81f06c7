// The buttons of the timed events and of adventures.
#include "core/calendar/game_event_mgr.h"
#include "core/calendar/merchant_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/requests/club_requests.h"
#include "core/requests/event_requests.h"
#include "core/requests/progression_requests.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tasks/challenge_event_mgr.h"
#include "hud/buttons/faces.h"
#include "hud/buttons/progress.h"
#include "hud/buttons/row_parts.h"

namespace ladle::hud {
namespace {

using core::EventPhase;
using core::GameEventMgr;
using core::SummerEventMgr;

// The bound is inclusive, so restaurant 4 itself already has events. The weekly, summer and
// challenge rows all ask for it; the merchant's row does not.
constexpr int kEventsFromLevel = 4;

// An event goes by the server's clock, so it cannot be looked at before that is known.
Destination Synced(Destination then) {
  // The clock is asked about at each tap, not when the table is built, so a tap that failed before
  // can succeed later with the same row.
  return [then = std::move(then)] {
    if (core::NativeBridge::IsSyncTime()) {
      // Whatever is wrapped inside runs only here. A tutorial flag set by Guided therefore stays
      // at 0 when the clock is not known, and the arrow keeps pointing.
      then();
    } else {
      // The guild button opens this same request when it has no connection.
      core::Open(core::GuildNetErrorRequest{});
    }
  };
}

// Marks the summer's little game as entered before the way leads there, so whatever opens next
// already finds the flag set.
Destination LittleGame(Destination then) {
  return After([] { SummerEventMgr::isInLittleGame() = true; }, std::move(then));
}

// Not from within an adventure, which is left by its own way.
bool HasWeeklyEvent() {
  // The weekly event gives way to the summer week. Both weekly buttons start from this condition,
  // so a change here moves the two together.
  return FromLevel(kEventsFromLevel) && !GameEventMgr::IsSummerWeek() && !InMode(GameMode::Adventure);
}

// A player who is still inside needs it to get out.
bool IsWeeklyEventShown() {
  // The phase is read once, so both comparisons below judge the same moment.
  const EventPhase phase = GameEventMgr::EventState();
  // This row and the finished one exclude each other. With the phase Finished and InEvent true,
  // btEnterEvent stays and btFinishEvent is hidden; once InEvent is false, they swap.
  return HasWeeklyEvent() &&
         (phase == EventPhase::Open || phase == EventPhase::Preview || GameEventMgr::InEvent.Get());
}

// Needs InEvent to be false, because until then btEnterEvent still holds the place and leads the
// same way.
bool IsWeeklyEventFinished() {
  return HasWeeklyEvent() && GameEventMgr::EventState() == EventPhase::Finished &&
         !GameEventMgr::InEvent.Get();
}

// Counts down to whichever border comes next: the start during a preview, the end in any other
// phase.
base::TimeSpan WeeklyEventTime() {
  const bool isPreview = GameEventMgr::EventState() == EventPhase::Preview;
  // DressWeeklyEvent greys the icon on the same Preview test, so a grey button is one that counts
  // towards the start.
  return Until(isPreview ? GameEventMgr::dtEventStartTime() : GameEventMgr::dtEventEndTime());
}

// Any state but Closed shows the button, so it also appears while the event is only announced.
bool IsSummerEventShown() {
  return FromLevel(kEventsFromLevel) && SummerEventMgr::SummerEventState() != core::SummerState::Closed;
}

// Follows the same question as DressSummerEvent: open means a coloured icon and the time to the
// end, not open means a grey icon and the time to the start.
base::TimeSpan SummerEventTime() {
  return Until(SummerEventMgr::IsSummerEventOpen() ? SummerEventMgr::dtEndTime()
                                                   : SummerEventMgr::dtStartTime());
}

// A run that is won ends through its chest, with its rewards; leaving meanwhile would lose them.
bool CanLeaveAdventure() { return InMode(GameMode::Adventure) && !CanRenovate(); }

// Adventures are entered from the normal or the endless restaurants only. In the other modes the
// button is hidden even though it has been earned.
bool IsAdventureShown() {
  return CanShowButton(ButtonName::BtAdventure) && (InMode(GameMode::Normal) || InMode(GameMode::Endless));
}

}  // namespace

// Each row's name must be that of its node, and the labels handed to MapFace must exist below it.
// The summer's rows ask only for the mode, so they need no level of their own. Red dots made with
// WindowHasNews stay off when no window is found for the request.
std::vector<HudButton> EventButtons() {
  // Synced stands outside Guided on purpose: the other way round, a tap without a known clock
  // would use up the tutorial step and show only the error. The two weekly rows share this
  // destination, so entering and finishing lead through the same request and the same flag.
  const Destination weeklyEvent = Synced(Guided(GameEventMgr::GuideGameEvent, To<core::GameEventRequest>()));
  return {
      {.name = "btEnterEvent",
       .leadsTo = weeklyEvent,
       .shown = IsWeeklyEventShown,
       .arrow = Untouched(GameEventMgr::GuideGameEvent),
       .countdown = WeeklyEventTime,
       .dress = DressWeeklyEvent},
      {.name = "btFinishEvent", .leadsTo = weeklyEvent, .shown = IsWeeklyEventFinished},
      {.name = "btMerchantEvent",
       .leadsTo = Synced(Guided(GameEventMgr::GuideMerchantEvent, To<core::MerchantRequest>())),
       .shown = [] { return GameEventMgr::IsShowMerchantEvent() && GameEventMgr::MerchantEventState.Get(); },
       .redDot = core::MerchantMgr::CanShowRedDot,
       .arrow = Untouched(GameEventMgr::GuideMerchantEvent),
       .countdown = [] { return Until(GameEventMgr::dtMerchantEventEndTime()); },
       .dress = DressMerchant},
      {.name = "btChallengeEvent",
       .leadsTo = Synced(Guided(GameEventMgr::GuideGameEventChallenge, To<core::ChallengeEventRequest>())),
       .shown = [] { return FromLevel(kEventsFromLevel) && GameEventMgr::LittleEventState.Get(); },
       .redDot = core::ChallengeEventMgr::CanShowRedDot,
       .arrow = Untouched(GameEventMgr::GuideGameEventChallenge),
       .underWindow = UnderWindow::Signs,
       .countdown = [] { return Until(GameEventMgr::dtLittleEventEndTime()); }},

      {.name = "btSummerEvent",
       .leadsTo = Synced(Guided(SummerEventMgr::GuideSummerGameEvent, To<core::SummerEventRequest>())),
       .shown = IsSummerEventShown,
       .arrow = Untouched(SummerEventMgr::GuideSummerGameEvent),
       .countdown = SummerEventTime,
       .dress = DressSummerEvent},
      {.name = "btSummerRenovate",
       .leadsTo = To<core::BigMapRequest>(),
       .shown = OnlyIn(GameMode::Summer),
       .redDot = [] { return CanRenovate() && !DataMgr::CanNextCity(); },
       .underWindow = UnderWindow::Signs,
       .dress = MapFace("tSummerMapProgress", "iSummerMapProgress")},
      {.name = "btSummerTask",
       .leadsTo = To<core::SummerTaskRequest>(),
       .shown = OnlyIn(GameMode::Summer),
       .redDot = WindowHasNews<core::SummerTaskRequest>,
       .underWindow = UnderWindow::Signs},
      {.name = "btSummerPass",
       .leadsTo = To<core::SummerPassRequest>(),
       .shown = OnlyIn(GameMode::Summer),
       .redDot = core::BeanSummerPassMgr::CanGetReward},
      {.name = "btSummerDive",
       .leadsTo = LittleGame(To<core::SummerDiveRequest>()),
       .shown = OnlyIn(GameMode::Summer),
       .redDot = WindowHasNews<core::SummerDiveRequest>,
       .underWindow = UnderWindow::Signs},
      {.name = "btSummerFish",
       .leadsTo = LittleGame(ToScene(shell::SceneName::Fishing)),
       .shown = OnlyIn(GameMode::Summer)},

      {.name = "btAdventure",
       .leadsTo = Guided(core::guide::GuideAdventure, To<core::AdventureRequest>()),
       .shown = IsAdventureShown,
       .arrow = Untouched(core::guide::GuideAdventure)},
      {.name = "btBackToNormalScene",
       .leadsTo = To<core::QuitAdventureRequest>(),
       .shown = CanLeaveAdventure},
  };
}

}  // namespace ladle::hud
