// When each attribution milestone is sent.
#include "core/analytics/attribution.h"

#include <iterator>
#include <span>
#include <string>

#include "core/analytics/analytics_call.h"
#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/endless_mgr.h"
#include "core/tables/data_food.h"

namespace ladle::core {
namespace {

using A = Attribution;

// Both forms of the call share this method: a token with a log name for table rows, or a token
// with an amount.
constexpr char kAttributionMethod[] = "OnAdjustEvent";

const engine::IntPref WatchAdsCount{"WatchAdsCount", 0};
const engine::IntPref Event0Open{"Event0Open", 0};
const engine::IntPref SafeCtrStateForC1S4{"SafeCtrStateForC1S4", 0};
const engine::IntPref SafeCtrStateForEvent1{"SafeCtrStateForEvent1", 0};
const engine::IntPref C1S4Machine0StarNum{"C1S4Machine0StarNum", 0};
const engine::IntPref C1S4Machine3StarNum{"C1S4Machine3StarNum", 0};

// By scene of the first city.
constexpr AttributionRow kLevelStarts[] = {A::Event_1_level1_start_act, A::Event_1_level2_start_act,
                                           A::Event_1_level3_start_act, A::Event_1_level4_start_act,
                                           A::Event_1_level5_start_act, A::Event_1_level6_start_act,
                                           A::Event_1_level7_start_act};
// The order is the lookup: scene 0 must come first, so a row inserted in the middle would shift
// the milestones after it.
constexpr AttributionRow kLevelEnds[] = {A::Event_1_level1_end_act, A::Event_1_level2_end_act,
                                         A::Event_1_level3_end_act, A::Event_1_level4_end_act,
                                         A::Event_1_level5_end_act, A::Event_1_level6_end_act,
                                         A::Event_1_level7_end_act};
// By city, from the second.
constexpr AttributionRow kCityEnds[] = {A::Event_1_map2_level6_end_act, A::Event_1_map3_level7_end_act,
                                        A::Event_1_map4_level7_end_act, A::Event_1_map5_level7_end_act,
                                        A::Event_1_map6_level7_end_act, A::Event_1_map7_level7_end_act,
                                        A::Event_1_map8_level7_end_act, A::Event_1_map9_level7_end_act};

// False for a once-only row that has been taken before.
bool Take(const AttributionRow& row) {
  // Rows of type Count leave the preferences untouched.
  if (row.type == AttributionType::Count) return true;
  // The token itself is the key, so giving a row a new token lets it be sent once more on
  // installations that have already taken it.
  const engine::IntPref taken{std::string(row.token)};
  if (taken.Get() == 1) return false;
  taken.Set(1);
  return true;
}

// For the first restaurant's opening this passes "ll0001" and "fire_1_level1_start_act". Without a
// log name the second argument stays a default-constructed value.
void SendRow(const AttributionRow& row) {
  engine::NativeValue name;
  if (!row.analyticsName.empty()) name = "fire_" + std::string(row.analyticsName);
  CallAnalytics(kAttributionMethod, {std::string(row.token), name});
}

// Take comes first, so a once-only row first reached after the window is used up as well, though
// nothing is sent. With three days, a row reached on day four is marked and stays silent.
void SendWithin(base::TimeSpan window, const AttributionRow& row) {
  if (Take(row) && NativeBridge::Now() - DataMgr::FirstInGame() < window) SendRow(row);
}

// An index outside the table sends nothing, which callers rely on. The signed size keeps a -1 from
// being compared as a huge number.
void SendNth(std::span<const AttributionRow> rows, int index) {
  if (index >= 0 && index < std::ssize(rows)) OrkMgr::OnAttributionEvent(rows[index]);
}

// Keeps the highest value seen, so a later, lower one can't undo progress that a milestone depends
// on.
void RaiseTo(const engine::IntPref& pref, int value) {
  if (value > pref.Get()) pref.Set(value);
}

bool IsInEvent() { return GameEventMgr::InEvent.Get(); }
bool IsInTutorialEvent() { return IsInEvent() && GameEventMgr::EventCity.Get() == -1; }
// City and scene count from zero, so this is the "1_4" of the milestone names.
bool IsAtFourthRestaurant() { return DataMgr::CurrCity() == 0 && DataMgr::CurrScene() == 3; }

// The condition is checked before the row is taken, so an unmet one leaves the row available for
// later.
void SendIf(bool reached, const AttributionRow& row) {
  if (reached) OrkMgr::OnAttributionEvent3Day(row);
}

// The star records are raised whatever the vault's level is, because OnAttributionUnlockEvent0
// reads them later without looking at the vault.
void CheckFourthRestaurant(int foodId, int star) {
  const int vault = SafeCtrStateForC1S4.Get();
  if (foodId == 0) {
    SendIf(star > 0 && vault > 0, A::Event_1_gem_use1_4vault_unlock_1__starup1_4Vegetable_Juice1_1);
    RaiseTo(C1S4Machine0StarNum, star);
  } else if (foodId == 2) {
    SendIf(star > 3 && vault > 1, A::Event_1_gem_use1_4vault_up_1__starup1_4Salad1_1);
  } else if (foodId == 3) {
    SendIf(star > 0 && vault > 0, A::Event_1_gem_use1_4vault_unlock_1__starup1_4Pizza1_1);
    // With star 4 and vault 2 the line above holds as well, and both rows go out under their own
    // tokens.
    SendIf(star > 3 && vault > 1, A::Event_1_gem_use1_4vault_up_1__starup1_4Pizza4_1);
    RaiseTo(C1S4Machine3StarNum, star);
  }
}

}  // namespace

void OrkMgr::OnAttributionEvent(const AttributionRow& row) {
  if (Take(row)) SendRow(row);
}

// Goes past Take, so each call is sent, and the amount stands where a row would have its log name.
void OrkMgr::OnAttributionEvent(const std::string& token, double amount) {
  CallAnalytics(kAttributionMethod, {token, amount});
}

void OrkMgr::OnAttributionEvent3Day(const AttributionRow& row) {
  SendWithin(base::TimeSpan::FromDays(3), row);
}

// The mode is tested before the row is taken, so reaching the goal in an event or an endless round
// doesn't use it up.
void OrkMgr::OnAttributionEvent48HNormalMode(const AttributionRow& row) {
  if (!IsInEvent() && EndlessMgr::InEndless.Get() == 0) SendWithin(base::TimeSpan::FromHours(48), row);
}

void OrkMgr::OnAttributionLevelStartEvent() {
  if (DataMgr::CurrCity() == 0) SendNth(kLevelStarts, DataMgr::CurrScene());
}

// From the first city the second table gets index -1 and sends nothing; from city 1 it gets index
// 0, the end of map2.
void OrkMgr::OnAttributionLevelEndEvent() {
  if (DataMgr::CurrCity() == 0) SendNth(kLevelEnds, DataMgr::CurrScene());
  if (DataMgr::CanNextCity()) SendNth(kCityEnds, DataMgr::CurrCity() - 1);
}

// Needs the flag from SetEvent0Open and the star records from CheckFourthRestaurant, so it catches
// up on stars earned earlier.
void OrkMgr::OnAttributionUnlockEvent0() {
  if (!IsAtFourthRestaurant() || Event0Open.Get() != 1) return;
  SendIf(C1S4Machine0StarNum.Get() > 0, A::Event_1_levelup_1_1_1__starup1_4Vegetable_Juice1_1);
  SendIf(C1S4Machine3StarNum.Get() > 0, A::Event_1_levelup_1_1_1__starup1_4Pizza1_1);
}

// During an event other than the tutorial one, neither branch applies and nothing is sent.
void OrkMgr::OnAttributionSafeAndUpgrade(int foodId) {
  if (IsInTutorialEvent()) {
    SendIf(foodId == 0 && GetFoodStar(foodId) >= 2 && SafeCtrStateForEvent1.Get() > 0,
           A::Event_1_gem_use_1_1vault_unlock_1__starup_1_1Gas_Mask2_1);
  } else if (!IsInEvent() && IsAtFourthRestaurant()) {
    CheckFourthRestaurant(foodId, GetFoodStar(foodId));
  }
}

void OrkMgr::OnAttributionAdWatched() {
  // The new count is stored before the switch, so the first ad is case 1. Counts between the
  // cases, such as 3 or 5, send nothing.
  WatchAdsCount.Set(WatchAdsCount.Get() + 1);
  switch (WatchAdsCount.Get()) {
    case 1:
      return OnAttributionEvent(A::Event_1_adWatch_act);
    case 2:
      return OnAttributionEvent(A::Event_1_adWatch2_act);
    case 4:
      return OnAttributionEvent(A::Event_1_adWatch4_act);
    case 6:
      return OnAttributionEvent(A::Event_1_adWatch6_act);
    case 10:
      return OnAttributionEvent(A::Event_1_adWatch10_act);
  }
}

// Gives 0 stars when there is no chapter or the chapter has no such machine, so callers' star
// conditions simply fail.
int OrkMgr::GetFoodStar(int groupId) {
  const MachineAttr* machine = DataMgr::HasChapter() ? DataMgr::beanChapter().GetMachine(groupId) : nullptr;
  return machine ? DataMgr::dataFood().GetTotalStar(groupId, machine->lv) : 0;
}

void OrkMgr::SetSafeCtrStateForC1S4(int level) { RaiseTo(SafeCtrStateForC1S4, level); }

void OrkMgr::SetSafeCtrStateForEvent1(int level) { RaiseTo(SafeCtrStateForEvent1, level); }

void OrkMgr::SetEvent0Open() {
  if (IsInTutorialEvent()) Event0Open.Set(1);
}

}  // namespace ladle::core
