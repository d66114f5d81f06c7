/*
 * Runs the summer event as a stored state that `CheckTime` moves between closed, preview and open
 * by looking at the week of the rotation. Opening stamps the current week; a preview or an end
 * clears the supplies, tasks and pass unless the clock stands before the stamped week. `InitData`
 * is the start-up path and needs `Load` before it, since clearing reaches the pass record. The
 * start time and the direction of a transition last only for the session, while the state and
 * supplies are stored.
 */
#include "core/summer/summer_event_mgr.h"

#include "base/log.h"
#include "core/calendar/event_transition.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/chapter_keys.h"
#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "core/tables/data_scenes.h"
#include "core/utils/time_utils.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

constexpr int kSummerIndex = GameEventMgr::kSummerEventIndex;
constexpr int kIndexBeforeSummer = kSummerIndex - 1;
constexpr int kSummerScenes = 3;
constexpr int kSummerDays = 7;

const engine::IntPref StoredSummerState{"SummerEventState"};
const engine::IntPref StoredOxygen{"SummerOxygenNum"};

// `entering` and `isLeaving` are set as opposites by the two doors. `isLeaving` stays set until
// the next entry, which lets `CheckTime` try a way out again.
struct SummerSession {
  base::DateTime startTime;
  bool entering = false;
  bool isLeaving = false;
  bool inLittleGame = false;
};

SummerSession& Summer() { return engine::Service<SummerSession>(); }

// A clock that went back before the week of the last summer event. That event was played and paid for: it
// neither opens again nor loses its save, so nothing of it is paid twice when the clock moves on.
bool BeforeLastSummer() {
  // Strictly earlier: with a last event in week 30, week 29 is held back, while week 30 itself may
  // still open or clear.
  return GameSetting::GetCurrWeekOfNum() < SummerEventMgr::SummerEventLastIndex.Get();
}

}  // namespace

void SummerEventMgr::Load() {
  BeanSummerPassMgr::LoadData();
  // Not left to `InitData`: the schedule is checked, and the game saved, without a synced clock too.
  BeanSummerTaskMgr::LoadData();
  BeanSummerTaskMgr::LoadBean();
}

void SummerEventMgr::SaveData() { BeanSummerPassMgr::InitEndReward(); }

SummerState SummerEventMgr::SummerEventState() { return SummerState{StoredSummerState.Get()}; }

// The enum's numbers are what is stored, so they have to keep their values.
void SummerEventMgr::SetSummerEventState(SummerState state) {
  StoredSummerState.Set(static_cast<int>(state));
}

base::DateTime SummerEventMgr::dtPreviewTime() { return dtStartTime().AddDays(-1); }

base::DateTime SummerEventMgr::dtStartTime() { return Summer().startTime; }

base::DateTime SummerEventMgr::dtEndTime() { return dtStartTime().AddDays(kSummerDays); }

void SummerEventMgr::InitData() {
  InitTime();
  // Outside the stamped week, whatever was left is closed and cleared first. `CheckTime` then
  // starts from Closed and may open this week's event. Within the stamped week this is skipped, so
  // a restart keeps the progress.
  if (SummerEventLastIndex.Get() != GameSetting::GetCurrWeekOfNum()) EndEvent(true);
  CheckTime(true);
  BeanSummerTaskMgr::LoadBean();
}

// Both branches lead to the same day, the first of the summer week: directly in that week, or as
// the day after day 7 of the week before. In other weeks the start time stays unchanged.
void SummerEventMgr::InitTime() {
  const int index = GameEventMgr::EventIndex();
  if (index == kSummerIndex) Summer().startTime = Utils::GetSelectDayTime(1);
  if (index == kIndexBeforeSummer) Summer().startTime = Utils::GetSelectDayTime(7).AddDays(1);
}

// An event already open in its week needs nothing. A preview or open state in another week, or
// before Sunday in the week ahead of the event, falls to the last branch and is closed.
void SummerEventMgr::CheckTime(bool isInit) {
  const int index = GameEventMgr::EventIndex();
  const SummerState state = SummerEventState();
  if (index == kSummerIndex) {
    const bool due = state == SummerState::Preview || (state == SummerState::Closed && isInit);
    if (due && !BeforeLastSummer()) OpenEvent();
  } else if (index == kIndexBeforeSummer && NativeBridge::Now().DayOfWeek() == base::Weekday::Sunday) {
    // The preview was already set up; going on would clear the save again at each check.
    if (state == SummerState::Preview) return;
    SetSummerEventState(SummerState::Preview);
    InitTime();
    ResetEventSave(isInit);
  } else if (state != SummerState::Closed) {
    EndEvent(isInit);
  }
  // A way out that another door under way kept closed.
  if (!isInit && Summer().isLeaving && InSummerEvent.Get()) ExitEvent();
}

// The week is stamped before the state turns to Open, so an open event already carries the week
// that `InitData` compares after a restart.
void SummerEventMgr::OpenEvent() {
  InitTime();
  SummerEventLastIndex.Set(GameSetting::GetCurrWeekOfNum());
  GameEventMgr::SetEventCityId();
  GuideSummerGameEvent.Set(0);
  SetSummerEventState(SummerState::Open);
}

void SummerEventMgr::EndEvent(bool isInit) {
  // Closed before the clearing: from here `InitEndReward` records nothing, so the emptied pass
  // cannot replace the end rewards, and `enterState` answers false for a transition under way.
  SetSummerEventState(SummerState::Closed);
  InitTime();
  ResetEventSave(isInit);
}

void SummerEventMgr::ResetEventSave(bool isInit) {
  // At start-up the flag is simply dropped, with no transition; later, a player who is inside has
  // to be led out through one.
  if (isInit) InSummerEvent.Set(false);
  if (InSummerEvent.Get()) ExitEvent();
  if (!BeforeLastSummer()) ClearData();
}

void SummerEventMgr::ClearData() {
  GameEventMgr::EventScene.Set(0);
  SummerBaitNormalNum.Set(0);
  SummerBaitPremiumNum.Set(0);
  // Through the setter, unlike the baits, so that listeners hear of the change.
  SetSummerOxygenNum(0);
  SummerDivingMeter.Set(0);
  BeanSummerTaskMgr::ClearData();
  BeanSummerPassMgr::ClearData();
  // The restaurants' saves go as well, scenes 0 to 2 of the summer city.
  for (int scene = 0; scene < kSummerScenes; ++scene)
    engine::Prefs().DeleteKey(ChapterKey(ChapterId(kCityId, scene)));
}

void SummerEventMgr::EnterEvent() {
  if (!IsSummerEventOpen()) return;
  Summer().entering = true;
  Summer().isLeaving = false;
  StartEventTransition(kSummerIndex);
}

void SummerEventMgr::ExitEvent() {
  // Both doors start the same transition, so only these flags tell the way. With `entering` false,
  // `enterState` is false even while the event is open.
  Summer().entering = false;
  Summer().isLeaving = true;
  StartEventTransition(kSummerIndex);
}

bool SummerEventMgr::enterState() { return Summer().entering && IsSummerEventOpen(); }

float SummerEventMgr::GetCurrEventCoefficient() {
  const float coefficient = DataMgr::dataScenes().GetSceneCoefficient(GameEventMgr::EventScene.Get());
  base::LogDebug("活动难度倍数={0}", coefficient);
  return coefficient;
}

// The request opens only after the celebration has run to its end.
engine::Routine SummerEventMgr::FinishEvent() {
  co_await CelebrateEventWin();
  Open(SummerEventFinishRequest{});
}

bool& SummerEventMgr::isInLittleGame() { return Summer().inLittleGame; }

int SummerEventMgr::SummerOxygenNum() { return StoredOxygen.Get(); }

void SummerEventMgr::SetSummerOxygenNum(int oxygen) {
  StoredOxygen.Set(oxygen);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChangeSummerOxygen);
}

void SummerEventMgr::AddSummerItemNum(SummerItem item, int num) {
  switch (item) {
    case SummerItem::NormalBait:
      SummerBaitNormalNum.Set(SummerBaitNormalNum.Get() + num);
      break;
    case SummerItem::PremiumBait:
      SummerBaitPremiumNum.Set(SummerBaitPremiumNum.Get() + num);
      break;
    case SummerItem::Oxygen:
      SetSummerOxygenNum(SummerOxygenNum() + num);
      break;
  }
}

void SummerEventMgr::AddBoxNum(int value) { GameEventMgr::AddBox(kSummerIndex, value); }

void SummerEventMgr::OpenBox() { GameEventMgr::OpenBox(kSummerIndex); }

}  // namespace ladle::core
