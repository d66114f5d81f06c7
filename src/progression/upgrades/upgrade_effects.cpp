/*
 * Applies a bought task to the current chapter: by its type it changes the record, notifies the
 * floor, or both, and a closing UpgradeTask notification follows in every case. Price and
 * ownership are not checked here; BuyUpgradeTask does that before the call and saves the chapter
 * after it. Where a type changes the record, it does so before notifying, so that listeners read
 * the new values.
 */
#include "progression/upgrades/upgrade_effects.h"

#include <cmath>

#include "base/log.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/tables/data_upgrade_task.h"

namespace ladle::progression {
namespace {

using core::ChangeNotify;
using core::ChangeNotifys;
using core::DataMgr;
using core::GameDatas::UpgradeTask;

// As a machine group this means that the task names no desk, and the chapter says where to start.
constexpr int kNextLockedDesks = -1;

void UnlockDesks(const UpgradeTask& task, core::BeanChapter& chapter) {
  const bool takesNext = task.UpgradeMachineGroup == kNextLockedDesks;
  const int first = takesNext ? chapter.GetLastLockDeskGroupId() : task.UpgradeMachineGroup;
  // A fraction counts as one more desk, except between one and two from a named desk.
  const bool isSingle = !takesNext && static_cast<int>(task.UpgreadeNum) == 1;
  // With a named desk, 1.5 truncates to 1 and unlocks one desk, while 2.5 is rounded up to 3.
  // Without a named desk, 1.5 is rounded up to 2.
  const int count = isSingle ? 1 : static_cast<int>(std::ceil(task.UpgreadeNum));

  // The desks have consecutive ids: from 4 with a count of 2, these are 4 and 5. A missing one
  // does not stop the rest.
  for (int desk = first; desk < first + count; ++desk) {
    if (!takesNext && !isSingle) base::LogInfo("unlock id={}", desk);
    if (chapter.GetDeskAttr(desk)) {
      chapter.SetDeskUnlock(desk);
    } else {
      base::LogError("Upgrade task {} names desk {}, which the restaurant lacks", task.Group, desk);
    }
  }
  // Progress goes up by one for the task, however many desks it unlocked, and only if it carries
  // the desk icon.
  if (task.IconName == core::kDeskTaskIcon) DataMgr::UpdateTaskProgress(core::TaskType::UnlockDesk, 1);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UnlockDesk);
}

bool HasMachineOf(const UpgradeTask& task, const core::BeanChapter& chapter) {
  if (chapter.GetMachine(task.UpgradeMachineGroup)) return true;
  base::LogError("Upgrade task {} names machine {}, which the restaurant lacks", task.Group,
                 task.UpgradeMachineGroup);
  return false;
}

}  // namespace

void UpgradeHandle(const UpgradeTask& task) {
  using enum core::UpgradeType;
  core::BeanChapter& chapter = DataMgr::beanChapter();
  // The fraction is cut off here, so 2.9 counts as 2; CookFaster and MachineProfit pass on the
  // number with its fraction.
  const int count = static_cast<int>(task.UpgreadeNum);

  switch (task.UpgradeType) {
    case UnlockDesk:
    case UnlockDeskAlt:
      UnlockDesks(task, chapter);
      break;
    case HireWaiter:
    case HireWaiterAlt:
      // One purchase is one step of progress, even when it hires several: a count of 2 adds two
      // waiters and one step.
      DataMgr::UpdateTaskProgress(core::TaskType::HireStaff, 1);
      chapter.SetWaiterNum(chapter.WaiterNum() + count);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::CreateWaiter, count);
      break;
    case HireChef:
      DataMgr::UpdateTaskProgress(core::TaskType::HireStaff, 1);
      chapter.SetChefNum(chapter.ChefNum() + count);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::CreateChef, count);
      break;
    case CookFaster:
      if (HasMachineOf(task, chapter)) chapter.SetMakeTimeSub(task.UpgradeMachineGroup, task.UpgreadeNum);
      break;
    case MachineProfit:
      if (HasMachineOf(task, chapter))
        chapter.SetMachineMultipleProfit(task.UpgradeMachineGroup, task.UpgreadeNum);
      break;
    case AllProfit:
      chapter.SetAllFoodMultiProfit(count);
      break;
    // The chapter adds the speeds up from the tasks that are bought.
    case WaiterSpeed:
    case WaiterSpeedAlt:
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::PlayerSpeedUp);
      break;
    case ChefSpeed:
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::ChefSpeedUp);
      break;
    case GuestSpeed:
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::GuestSpeedUp);
      break;
    case UnlockPlace:
      chapter.SetPlaceNum(chapter.PlaceNum() + count);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::UnlockPlace);
      break;
  }
  // The open window rebuilds its list on this, so it comes after the effect.
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpgradeTask);
}

}  // namespace ladle::progression
