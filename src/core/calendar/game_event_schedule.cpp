// GameEventMgr: the week, and the way into and out of the event's restaurant.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/calendar/event_transition.h"
#include "core/calendar/game_event_mgr.h"
#include "core/calendar/game_event_state.h"
#include "core/calendar/merchant_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/chapter_keys.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_scenes.h"
#include "core/tables/table_loader.h"
#include "core/tasks/challenge_event_mgr.h"
#include "core/utils/find_first.h"
#include "core/utils/time_utils.h"
#include "engine/prefs/pref_store.h"

namespace ladle::core {
namespace {

using base::DateTime;
using base::Weekday;

constexpr std::array kSmallEventOffers = {15, 23, 28, 35, 52};
constexpr std::array kBigEventOffers = {16, 24, 29, 36, 53};

const engine::IntPref StoredEventPhase{"EventState"};
// When the merchant last restocked, and when the challenge last began.
const engine::DateTimePref MerchantInitTime{"dtMerchantEventInitTime"};
const engine::DateTimePref ChallengeInitTime{"LittleEventInitTime"};

DateTime DaysAfterMonday(int days) { return GameEventState::Get().weekStart.AddDays(days); }

// The summer restaurant is left to the summer event, which clears it with the rest of its save.
void ForgetEventRestaurant() {
  const int city = GameEventMgr::EventCity.Get();
  if (city != SummerEventMgr::kCityId)
    engine::Prefs().DeleteKey(ChapterKey(ChapterId(city, GameEventMgr::EventScene.Get())));
}

}  // namespace

void GameEventMgr::Load() {
  GameEventState& state = GameEventState::Get();
  state.isInit = false;
  ChallengeEventMgr::Load();
  MerchantMgr::Load();
  LoadData();
  // Saves may come before the clock is synced, and must not write empty lists over the stored ones.
  LoadBean();
  if (ChallengeInitTime.Get() == DateTime()) ChallengeInitTime.Set(NativeBridge::Now());
  state.notifications = ChangeNotify::Subscribe([](ChangeNotifys notification) {
    if (notification == ChangeNotifys::NewDay) InitTime();
    if (notification == ChangeNotifys::SyncTimeSucc) Init();
  });
  InitTime();
}

void GameEventMgr::LoadData() {
  GameEventState& state = GameEventState::Get();
  state.events = LoadDatas<GameDatas::GameEvent>("GameEvent/GameEvent");
  state.littleEvents = LoadDatas<GameDatas::LittleEvent>("GameEvent/LittleEvent");
  state.taskTables.clear();
  for (const GameDatas::GameEvent& event : state.events) {
    if (event.cityId == SummerEventMgr::kCityId) continue;
    state.taskTables[event.index] =
        LoadDatas<GameDatas::EventTask>(fmt::format("EventTask_{}/EventTask", event.index));
  }
}

void GameEventMgr::LoadBean() {
  LoadBadgesBean();
  LoadEventTaskBean();
}

void GameEventMgr::Init() {
  if (IsInit()) return;
  InitTime();
  if (IsSummerWeek()) BeginSummerWeek(true);
  SummerEventMgr::InitData();
  LoadBean();

  const int week = GameSetting::GetCurrWeekOfNum();
  if (EventLastIndex.Get() != week) {
    EventLastIndex.Set(std::min(EventLastIndex.Get(), week));  // The clock may have gone back.
    EndEvent(true);
  }
  if (MerchantInitTime.Get() < dtMerchantEventStartTime()) MerchantEventState.Set(false);
  if (ChallengeInitTime.Get() < dtLittleEventStartTime()) {
    LittleEventState.Set(false);
    ChallengeEventMgr::InitChallengeTaskBean();
  }
  CheckTime(true);
  SetEventCityId();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::InitEvent);
  GameEventState::Get().isInit = true;
}

bool GameEventMgr::IsInit() { return GameEventState::Get().isInit; }

void GameEventMgr::CheckTime(bool isInit) {
  if (!isInit) OfferNextReward();
  if (IsSummerWeek()) {
    BeginSummerWeek(isInit);
    // The summer event's door leads out of a themed event's restaurant too, and clears the flag. One that is
    // not free yet, as another door is under way, is asked for again at the next check.
    if (isInit) InEvent.Set(false);
    if (InEvent.Get()) ExitEvent();
    SetEventState(EventPhase::None);
    MerchantEventState.Set(false);
    LittleEventState.Set(false);
    return;
  }
  const Weekday today = NativeBridge::Now().DayOfWeek();
  CheckThemedEvent(today, isInit);

  // Each begins once a week, also when no check ran on the days between, as in a game left open for a week.
  const bool merchantDay = today == Weekday::Monday || today == Weekday::Tuesday;
  if (merchantDay) InitMerchantEventState();
  MerchantEventState.Set(merchantDay);

  const bool challengeDay = today == Weekday::Wednesday || today == Weekday::Thursday;
  if (challengeDay) InitLittleEventState();
  LittleEventState.Set(challengeDay);

  // Also one who came in as the event closed, or whose way out was cut short.
  if (!isInit && InEvent.Get() && !IsEventOpen()) ExitEvent();
}

// Ends the event of the week before. That must happen while `EventCity` is still its city, and only once, as
// the summer offers share its flags.
void GameEventMgr::BeginSummerWeek(bool isInit) {
  const int week = GameSetting::GetCurrWeekOfNum();
  if (EventLastIndex.Get() == week) return;
  EventLastIndex.Set(week);
  EndEvent(isInit);
}

void GameEventMgr::CheckThemedEvent(Weekday today, bool isInit) {
  if (today == Weekday::Thursday) {
    if (EventState() == EventPhase::Preview) return;
    SetEventState(EventPhase::Preview);
    ResetEventSave(isInit);
  } else if (today >= Weekday::Monday && today <= Weekday::Wednesday) {
    if (EventState() != EventPhase::None) EndEvent(isInit);
  } else if (!IsEventOpen()) {
    StartEvent();
  } else if (EventLastIndex.Get() < GameSetting::GetCurrWeekOfNum()) {
    EndEvent(isInit);  // It is an earlier week's. The next check starts this week's.
  }
}

void GameEventMgr::StartEvent() {
  EventScene.Set(0);
  SetEventCityId();
  if (const int week = GameSetting::GetCurrWeekOfNum(); EventLastIndex.Get() < week) {
    EventLastIndex.Set(week);
    // A save on the way out of this event's last run writes its restaurant back after the reset.
    ForgetEventRestaurant();
  }
  InitEventTaskBean();
  SetEventState(EventPhase::Open);
  GuideGameEvent.Set(0);
  // Saved at once, or after a crash an earlier run's record would stand in for this week's.
  AddNewEventBadges();
  SaveGameEventBadges();
  // A window built for an earlier week lists that week's tasks and medals.
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::InitEvent);
}

void GameEventMgr::EndEvent(bool isInit) {
  SetEventState(EventPhase::None);
  InitTime();
  ResetEventSave(isInit);
}

void GameEventMgr::ResetEventSave(bool isInit) {
  BuyEventOfferState.Set(false);
  BuyBigEventOfferState.Set(false);
  if (isInit) InEvent.Set(false);
  if (InEvent.Get()) ExitEvent();
  ForgetEventRestaurant();
  engine::Prefs().DeleteKey(kEventTasksKey);
}

void GameEventMgr::InitMerchantEventState() {
  InitTime();
  if (MerchantInitTime.Get() >= dtMerchantEventStartTime()) return;
  MerchantInitTime.Set(NativeBridge::Now());
  MerchantMgr::Restock();
}

// Once a week, so that a clock that goes back and forth again brings no claimed task back.
void GameEventMgr::InitLittleEventState() {
  InitTime();
  if (ChallengeInitTime.Get() >= dtLittleEventStartTime()) return;
  ChallengeInitTime.Set(NativeBridge::Now());
  ChallengeEventMgr::InitChallengeTaskBean();
}

void GameEventMgr::InitTime() { GameEventState::Get().weekStart = Utils::GetSelectDayTime(1); }

DateTime GameEventMgr::dtMerchantEventStartTime() { return DaysAfterMonday(0); }
DateTime GameEventMgr::dtMerchantEventEndTime() { return DaysAfterMonday(2); }
DateTime GameEventMgr::dtLittleEventStartTime() { return DaysAfterMonday(2); }
DateTime GameEventMgr::dtLittleEventEndTime() { return DaysAfterMonday(4); }
DateTime GameEventMgr::dtEventPreviewTime() { return DaysAfterMonday(3); }
DateTime GameEventMgr::dtEventStartTime() { return DaysAfterMonday(4); }
DateTime GameEventMgr::dtEventEndTime() { return DaysAfterMonday(7); }

int GameEventMgr::EventIndex() {
  return GameSetting::GetCurrWeekOfEventIndex(static_cast<int>(GameEventState::Get().events.size()));
}

const GameDatas::GameEvent* GameEventMgr::GetGameEventData(int eventId) {
  return FindFirst(GameEventState::Get().events, &GameDatas::GameEvent::index, eventId);
}

EventPhase GameEventMgr::EventState() { return static_cast<EventPhase>(StoredEventPhase.Get()); }

void GameEventMgr::SetEventState(EventPhase phase) { StoredEventPhase.Set(static_cast<int>(phase)); }

bool GameEventMgr::IsEventOpen() {
  return EventState() == EventPhase::Open || EventState() == EventPhase::Finished;
}

bool GameEventMgr::IsShowMerchantEvent() {
  return MerchantEventState.Get() && DataMgr::TotalLevel() >= kWeekdayEventsLevel;
}

bool GameEventMgr::IsEventPurchaseBuy(int purchaseId) {
  if (std::ranges::count(kSmallEventOffers, purchaseId) > 0) return BuyEventOfferState.Get();
  return std::ranges::count(kBigEventOffers, purchaseId) > 0 && BuyBigEventOfferState.Get();
}

void GameEventMgr::EnterEvent() { StartEventTransition(EventIndex()); }

void GameEventMgr::ExitEvent() {
  // The summer week's transition scene takes its direction from the summer event.
  if (IsSummerWeek()) {
    SummerEventMgr::ExitEvent();
  } else {
    StartEventTransition(EventIndex());
  }
}

void GameEventMgr::SetEventCityId() {
  if (const GameDatas::GameEvent* event = GetGameEventData(EventIndex())) EventCity.Set(event->cityId);
}

int GameEventMgr::GetEventScenesCount() { return DataMgr::dataScenes().GetCitySceneCount(EventCity.Get()); }

}  // namespace ladle::core
