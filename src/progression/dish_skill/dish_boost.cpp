/*
 * Moves the dish boost through its states: choose a dish, boost it, cool down, start over. No
 * state is stored as such; it is derived from the chosen dish and two end times in the
 * restaurant's record. Each action checks that state first, returns false without changes if it
 * does not fit, and otherwise updates the records and notifies listeners.
 */
#include "progression/dish_skill/dish_boost.h"

#include <cmath>
#include <exception>

#include "base/format.h"
#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/codes/game_language.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/tables/data_game_global_data.h"
#include "core/tables/data_machine.h"

namespace ladle::progression {
namespace {

using base::TimeSpan;
using core::DataMgr;

TimeSpan BoostTime() { return TimeSpan::FromMinutes(DataMgr::globalData().skillDishTime()); }
TimeSpan CoolDownTime() { return TimeSpan::FromMinutes(DataMgr::globalData().skillDishCd()); }

// The dish is reported under its Simplified Chinese name whatever language the player uses, so one
// dish has one name in the reports.
void ReportDish(core::LikeOrderBehavior behavior, int group) {
  const auto machines = DataMgr::GetData<core::DataMachine>();
  core::OrkMgr::Event_like_order(behavior,
                                 machines->GetMachineName(group, core::GameLanguage::ChineseSimplified));
}

// The times go into the restaurant's record, and both records are stored in the same frame.
void Store() {
  DataMgr::beanChapter().Save();
  DataMgr::beanPlayer().Save();
}

}  // namespace

DishBoostState CurrentDishBoostState() {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  // The boost must be tested before the cool-down, because starting a boost sets both end times
  // and both then lie ahead.
  if (chapter.IsActivateDish()) return DishBoostState::Boost;
  if (chapter.IsActivateDishCd()) return DishBoostState::CoolDown;
  return chapter.SelectActiveDishId() == core::kNoDish ? DishBoostState::NoDish : DishBoostState::DishChosen;
}

bool ChooseBoostDish(int group) {
  const DishBoostState state = CurrentDishBoostState();
  if (state == DishBoostState::Boost || state == DishBoostState::CoolDown) return false;
  // A machine at level 0 has not been bought, so its dish cannot be chosen.
  if (DataMgr::beanChapter().GetMachineLv(group) <= 0) return false;
  DataMgr::beanChapter().SetSelectActiveDishId(group);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SelectADish);
  return true;
}

bool StartDishBoost() {
  if (CurrentDishBoostState() != DishBoostState::DishChosen) return false;
  core::BeanChapter& chapter = DataMgr::beanChapter();
  const base::DateTime now = core::NativeBridge::Now();
  chapter.SetSelectActiveDishTime(now + BoostTime());
  // The cool-down's end is fixed at the start, so it follows without further action. With a boost
  // of 10 minutes and a cool-down of 30, a start at 12:00 gives 12:10 and 12:40.
  chapter.SetSelectActiveDishCdTime(now + BoostTime() + CoolDownTime());
  Store();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::ActivateSkill);
  ReportDish(core::LikeOrderBehavior::star, chapter.SelectActiveDishId());
  return true;
}

bool StopDishBoost() {
  if (CurrentDishBoostState() != DishBoostState::Boost) return false;
  core::BeanChapter& chapter = DataMgr::beanChapter();
  const base::DateTime now = core::NativeBridge::Now();
  chapter.SetSelectActiveDishTime(now);
  // Counted from now, not from the planned end: with the same times, a stop at 12:04 ends the
  // cool-down at 12:34 instead of 12:40.
  chapter.SetSelectActiveDishCdTime(now + CoolDownTime());
  // An exception from the report is logged and must not keep the boost from being stopped and
  // stored. The report comes before the dish is cleared, since it needs the dish's id.
  try {
    ReportDish(core::LikeOrderBehavior::cancel, chapter.SelectActiveDishId());
  } catch (const std::exception& error) {
    base::LogError("ItemSkillSelectDishCtr SelectActiveDishId={} Click_Stop Error = {}",
                   chapter.SelectActiveDishId(), error.what());
  }
  chapter.SetSelectActiveDishId(core::kNoDish);
  Store();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::ActivateSkill);
  return true;
}

bool SkipDishCoolDown() {
  // Despite its name, this counter holds the skips still left today, and each skip lowers it by
  // one.
  const int skips = core::BeanPlayer::CurrDayLikeOrderCount.Get();
  if (CurrentDishBoostState() != DishBoostState::CoolDown || skips <= 0) return false;
  core::BeanPlayer::CurrDayLikeOrderCount.Set(skips - 1);
  DataMgr::beanChapter().InitSelectSkillState();
  Store();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::ActivateSkill);
  return true;
}

// The minutes are floored and not wrapped at 60: 75 minutes give "75m00s", 59.5 seconds give
// "59s". Zero and negative spans give "00s", so a late refresh shows no negative time.
std::string DishTimeText(TimeSpan left) {
  if (left.TotalSeconds() <= 0) return "00s";
  const auto minutes = static_cast<long long>(std::floor(left.TotalMinutes()));
  if (minutes <= 0) return base::Format("{0:00}s", left.Seconds());
  return base::Format("{0:00}m{1:00}s", minutes, left.Seconds());
}

}  // namespace ladle::progression
