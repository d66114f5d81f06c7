// The summer event, which fills one week of the rotation and is announced on the Sunday before: its
// schedule, and the supplies that last as long as it does.
#pragma once

#include "base/date_time.h"
#include "engine/prefs/pref.h"
#include "engine/runtime/routine.h"

namespace ladle::core {

enum class SummerState { Closed = 0, Open = 1, Preview = 2 };

enum class SummerItem { NormalBait = 0, PremiumBait = 1, Oxygen = 2 };

class SummerEventMgr {
 public:
  static constexpr int kCityId = -7;
  // The pass experience that one gem buys.
  static constexpr int GemRedeemExpRatio = 5;

  // Boxes outlast the event.
  static inline const engine::IntPref HaveSummerBoxNum{"HaveSummerBoxNum"};
  static inline const engine::IntPref SummerBaitNormalNum{"SummerBaitNormalNum"};
  static inline const engine::IntPref SummerBaitPremiumNum{"SummerBaitPremiumNum"};
  static inline const engine::IntPref SummerDivingMeter{"SummerDivingMeter"};
  // Whether the player is in the summer restaurant.
  static inline const engine::BoolPref InSummerEvent{"InSummerEvent"};
  // The week in which a summer event last opened.
  static inline const engine::IntPref SummerEventLastIndex{"SummerEventLastIndex"};
  static inline const engine::IntPref GuideSummerGameEvent{"GuideSummerGameEvent"};

  // Reads the pass and the tasks.
  static void Load();
  static void SaveData();

  // The schedule.

  static SummerState SummerEventState();
  static void SetSummerEventState(SummerState state);
  static bool IsSummerEventOpen() { return SummerEventState() == SummerState::Open; }
  // These three are known only in the summer week and the week before it.
  static base::DateTime dtPreviewTime();
  static base::DateTime dtStartTime();
  static base::DateTime dtEndTime();
  // Catches up with the server's clock at start-up.
  static void InitData();
  static void InitTime();
  // Call it after `GameEventMgr::CheckTime`. Without a preview, the event opens only at start-up (`isInit`).
  // A clock that stands before the week of the last summer event neither opens nor clears one.
  static void CheckTime(bool isInit);

  // The restaurant.

  // Enters only an open event.
  static void EnterEvent();
  static void ExitEvent();
  // What the transition scene is to set `InSummerEvent` to when it reloads the floor: false once the event is
  // not open, so that an end which overtakes the way in lands on the normal map.
  static bool enterState();
  static float GetCurrEventCoefficient();
  // Celebrates the last restaurant's last machine.
  static engine::Routine FinishEvent();
  // Set while the dive or the fishing is on screen, which silences the floor.
  static bool& isInLittleGame();

  // The supplies.

  static int SummerOxygenNum();
  static void SetSummerOxygenNum(int oxygen);
  static void AddSummerItemNum(SummerItem item, int num);
  static void AddBoxNum(int value);
  // The caller makes sure that a box is held.
  static void OpenBox();

 private:
  static void OpenEvent();
  static void EndEvent(bool isInit);
  static void ResetEventSave(bool isInit);
  static void ClearData();
};

}  // namespace ladle::core
