// GameEventMgr: the medals, and the difficulty that they unlock.
#include <algorithm>

#include "core/calendar/game_event_mgr.h"
#include "core/calendar/game_event_state.h"
#include "core/records/beans.h"
#include "core/settings/game_setting.h"
#include "core/tasks/stored_list.h"
#include "core/utils/find_first.h"

namespace ladle::core {
namespace {

constexpr const char* kBadgesKey = "BeanEventBadges";

std::vector<BeanEventBadges>& Badges() { return GameEventState::Get().badges; }

// Points into the vector, so it must not be kept across an added or erased record.
BeanEventBadges* BadgeOfWeek(int week) { return FindFirst(Badges(), &BeanEventBadges::eventIndex, week); }

}  // namespace

void GameEventMgr::LoadBadgesBean() {
  Badges() = LoadList<BeanEventBadges>(kBadgesKey);
  if (Badges().empty()) AddNewEventBadges();
  const int week = GameSetting::GetCurrWeekOfNum();
  // A past week is kept only for its medal. In week 12, a record of week 11 without one goes, one
  // with bronze stays, and week 12's own stays either way.
  std::erase_if(Badges(), [week](const BeanEventBadges& badge) {
    return badge.eventIndex < week && badge.rank == Medal::None;
  });
}

void GameEventMgr::SaveGameEventBadges() {
  if (EventState() == EventPhase::Open) SaveAttribute(kBadgesKey, Badges());
}

void GameEventMgr::AddNewEventBadges() {
  const int week = GameSetting::GetCurrWeekOfNum();
  // At most one record a week and none in the summer week, so a repeated call changes nothing.
  if (!IsSummerWeek() && !BadgeOfWeek(week))
    Badges().push_back({.eventIndex = week, .eventId = EventIndex()});
}

// The reward may be paid after its event has ended, when the week's record has already been dropped.
void GameEventMgr::AwardMedal(const BeanEventReward& reward, Medal medal) {
  if (medal == Medal::None) return;
  if (BeanEventBadges* badge = BadgeOfWeek(reward.week)) {
    // A lower medal paid later takes nothing away: bronze after gold leaves gold.
    badge->rank = std::max(badge->rank, medal);
  } else {
    // The difficulty comes from the reward, as `GetEventDifficultyLvMax` reads it from the record;
    // `start` is set because it was fixed in that week.
    Badges().push_back({reward.week, reward.eventId, medal, true, reward.difficulty});
  }
  // Written directly, since `SaveGameEventBadges` does so only in the open phase and a reward may
  // be paid in another.
  SaveAttribute(kBadgesKey, Badges());
}

const std::vector<BeanEventBadges>& GameEventMgr::EventBadgesList() { return Badges(); }

BeanEventBadges* GameEventMgr::GetCurrEventBadges() {
  if (BeanEventBadges* badge = BadgeOfWeek(GameSetting::GetCurrWeekOfNum())) return badge;
  return FindFirst(Badges(), &BeanEventBadges::eventId, EventIndex());
}

void GameEventMgr::CheckCurrBadgesNull() {
  if (!GetCurrEventBadges()) AddNewEventBadges();
}

// Without gold it is 0. Gold at difficulty 0 gives 1, and gold at the highest, 3, still gives 3.
int GameEventMgr::GetEventDifficultyLvMax(int eventId) {
  int highest = 0;
  for (const BeanEventBadges& badge : Badges()) {
    if (badge.eventId == eventId && badge.rank == Medal::Gold)
      highest = std::max(highest, std::min(badge.difficulty, kMaxDifficulty - 1) + 1);
  }
  return highest;
}

int GameEventMgr::GetCurrEventDifficulty() {
  const BeanEventBadges* badge = GetCurrEventBadges();
  return badge ? badge->difficulty : 0;
}

bool GameEventMgr::IsShowChooseDifficulty() {
  const BeanEventBadges* badge = GetCurrEventBadges();
  // Before the first gold medal there is nothing above difficulty 0 to choose.
  return badge && !badge->start && GetCurrEventDifficultyLvMax() > 0;
}

void GameEventMgr::ChooseDifficulty(int difficulty) {
  CheckCurrBadgesNull();
  BeanEventBadges* badge = GetCurrEventBadges();
  if (!badge || badge->start) return;
  badge->difficulty = difficulty;
  badge->start = true;
  SaveGameEventBadges();
}

float GameEventMgr::GetCurrEventCoefficient() {
  const int chosen = GetCurrEventDifficulty();
  float coefficient = 1;
  for (const EventDifficultyData& level : Settings().eventDifficultyDatas) {
    // With levels 0, 1 and 2 of 1, 1.5 and 2, a choice of 1 gives 1.5 and a choice of 2 gives 3.
    if (level.difficulty <= chosen) coefficient *= level.diffCoefficient;
  }
  return coefficient;
}

int GameEventMgr::GetCurrEventRewardCoefficient() { return RewardCoefficient(GetCurrEventDifficulty()); }

int GameEventMgr::RewardCoefficient(int difficulty) {
  const std::vector<EventDifficultyData>& levels = Settings().eventDifficultyDatas;
  // The position in the list stands for the difficulty; one outside the list pays the plain
  // amount.
  return difficulty >= 0 && difficulty < std::ssize(levels) ? levels[difficulty].rewardCoefficient : 1;
}

}  // namespace ladle::core
