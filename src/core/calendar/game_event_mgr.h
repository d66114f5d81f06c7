// The week of the timed events, by the game's clock:
//
//   Monday, Tuesday        the merchant
//   Wednesday, Thursday    the challenge
//   Thursday               a preview of the themed event
//   Friday to Sunday       the themed event, with a restaurant, tasks and medals of its own
//
// The themed events take turns. In the summer event's turn none of the above runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/calendar/event_records.h"
#include "core/codes/task_type.h"
#include "core/tables/rows/event_rows.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

enum class EventPhase { None = 0, Open = 1, Preview = 2, Finished = 3 };

// What a completed event task pays.
struct EventTaskReward {
  const GameDatas::EventTask* task = nullptr;
  int eventId = 0;  // whose boxes it means
  int amount = 0;   // with the difficulty's multiple
};

class GameEventMgr {
 public:
  static constexpr int kSummerEventIndex = 4;
  static constexpr int kMaxDifficulty = 3;
  // The merchant and the challenge are for players who have reached this restaurant, counted from 1.
  static constexpr int kWeekdayEventsLevel = 4;

  // The week in which an event last started.
  static inline const engine::IntPref EventLastIndex{"EventLastIndex"};
  // Whether the player is in the themed event's restaurant.
  static inline const engine::BoolPref InEvent{"InEvent"};
  // These two serve the summer event as well.
  static inline const engine::IntPref EventCity{"EventCity", -1};
  static inline const engine::IntPref EventScene{"EventScene"};

  static inline const engine::BoolPref MerchantEventState{"MerchantEventState"};
  // Whether the challenge runs.
  static inline const engine::BoolPref LittleEventState{"LittleEventState"};
  static inline const engine::BoolPref BuyEventOfferState{"BuyEventOfferState"};
  static inline const engine::BoolPref BuyBigEventOfferState{"BuyBigEventOfferState"};

  // 1 once the player has opened the window.
  static inline const engine::IntPref GuideGameEvent{"GuideGameEvent"};
  static inline const engine::IntPref GuideGameEventChallenge{"GuideGameEventChallenge"};
  static inline const engine::IntPref GuideMerchantEvent{"GuideMerchantEvent"};

  static inline const engine::IntPref HaveEventBoxNum0{"HaveEvent0BoxNum"};
  static inline const engine::IntPref HaveEventBoxNum1{"HaveEvent1BoxNum"};
  static inline const engine::IntPref HaveEventBoxNum2{"HaveEvent2BoxNum"};
  static inline const engine::IntPref HaveEventBoxNum3{"HaveEvent3BoxNum"};

  // Reads the tables and records, the challenge's and the merchant's too. `Init` follows at the next clock
  // sync.
  static void Load();

  // The schedule.

  // Catches up with the server's clock, once after each `Load`.
  static void Init();
  static bool IsInit();
  // The floor calls it twice a second.
  static void CheckTime(bool isInit);
  static void InitTime();

  // This week's place in the rotation.
  static int EventIndex();
  static bool IsSummerWeek() { return EventIndex() == kSummerEventIndex; }
  // There is only one kind of challenge.
  static int LittleEventIndex() { return 0; }
  static const GameDatas::GameEvent* GetGameEventData(int eventId);
  static EventPhase EventState();
  static void SetEventState(EventPhase phase);
  static bool IsEventOpen();
  static bool IsShowMerchantEvent();
  // Whether this is one of the week's two offers, and bought.
  static bool IsEventPurchaseBuy(int purchaseId);

  static base::DateTime dtMerchantEventStartTime();
  static base::DateTime dtMerchantEventEndTime();
  static base::DateTime dtLittleEventStartTime();
  static base::DateTime dtLittleEventEndTime();
  static base::DateTime dtEventPreviewTime();
  static base::DateTime dtEventStartTime();
  static base::DateTime dtEventEndTime();

  // The restaurant. The transition scene flips `InEvent`.

  static void EnterEvent();
  static void ExitEvent();
  static void SetEventCityId();
  static int GetEventScenesCount();

  // The tasks.

  static const std::vector<GameDatas::EventTask>& GetCurrTaskList();
  static const BeanEventTask* GetEventTaskBean(int taskId);
  // In the game's language.
  static std::string GetEventTaskInfo(int taskId);
  static std::string GetEventTaskInfo(const GameDatas::EventTask& task);
  static int GetEventTaskFinishCount();
  static bool IsFinishGameEvent();
  // Counts only in the event's restaurant. Mind that the two flags come in another order than for other
  // tasks.
  static void UpdateEventTask(TaskType taskType, int targetId, int value, bool isSave, bool isEqual);
  static void SaveGameEventTask();

  // The rewards of completed tasks wait in line, across restarts too.

  static std::optional<EventTaskReward> NextReward();
  // Takes the next out of the line and awards its medal; the last of an event finishes it. The caller pays
  // it.
  static std::optional<EventTaskReward> TakeReward();

  // The medals and the difficulty.

  static const std::vector<BeanEventBadges>& EventBadgesList();
  // This week's record or, failing that, one from an earlier run of the same event.
  static BeanEventBadges* GetCurrEventBadges();
  static void CheckCurrBadgesNull();
  static void SaveGameEventBadges();
  // A gold medal unlocks the next difficulty of its event.
  static int GetEventDifficultyLvMax(int eventId);
  static int GetCurrEventDifficultyLvMax() { return GetEventDifficultyLvMax(EventIndex()); }
  static int GetCurrEventDifficulty();
  static bool IsShowChooseDifficulty();
  // Only the week's first choice counts.
  static void ChooseDifficulty(int difficulty);
  // The multiple of costs, compounded over the levels up to the chosen one.
  static float GetCurrEventCoefficient();
  static int GetCurrEventRewardCoefficient();

  // The boxes, by event index. The summer event's are included.

  static void AddBox(int index, int value);
  // The caller makes sure that a box is held.
  static void OpenBox(int index);
  static int HaveAllEventBoxNum();

 private:
  static void LoadData();
  static void LoadBean();
  static void LoadBadgesBean();
  static void LoadEventTaskBean();
  static void InitEventTaskBean();
  static void AddNewEventBadges();
  static void CompleteEventTask(BeanEventTask& record, const GameDatas::EventTask& task);
  static void AwardMedal(const BeanEventReward& reward, Medal medal);
  static int RewardCoefficient(int difficulty);
  static void OfferNextReward();

  static void BeginSummerWeek(bool isInit);
  static void CheckThemedEvent(base::Weekday today, bool isInit);
  static void StartEvent();
  static void EndEvent(bool isInit);
  static void ResetEventSave(bool isInit);
  static void InitMerchantEventState();
  static void InitLittleEventState();
};

}  // namespace ladle::core
