/*
 * Sells machines and their levels: it checks the state and the gold, takes the price, raises the
 * level, tells listeners, grants rewards and saves. Level 0 stands for a machine not yet bought,
 * which divides the work: UnlockMachine accepts only that level and UpgradeMachine only higher
 * ones. Prices depend on the current level, so the price must be read before the level goes up.
 */
#include "floor/rules/machine_rules.h"

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_pass.h"
#include "core/settings/game_setting.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_food.h"
#include "core/tables/data_machine.h"
#include "floor/names.h"
#include "floor/rules/machine_milestones.h"

namespace ladle::floor {
namespace {

using core::GameMode;
using core::OrkGemType;
using core::OrkMgr;

int LevelOf(int groupId) { return DataMgr::beanChapter().GetMachineLv(groupId); }

void GrantGems(int gems) {
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() + gems);
  OrkMgr::Event_gem_get(OrkGemType::upgrade_machine, gems);
}

// Fills in the remaining fields of the upgrade as it grants them, so that the caller can show what
// was given. Merchant gems depend on a running event, while oxygen and pass experience belong to
// different modes and never come together.
void GrantStarRewards(MachineUpgrade& upgrade) {
  if (core::GameEventMgr::IsShowMerchantEvent()) {
    upgrade.merchantGems = core::Settings().getMachineMerchantGems;
    DataMgr::SetPlayerMerchantGems(DataMgr::PlayerMerchantGems() + upgrade.merchantGems);
    OrkMgr::Event_green_gem_get(OrkGemType::upgrade_machine, upgrade.merchantGems);
  }
  if (DataMgr::gameMode() == GameMode::Summer) {
    upgrade.oxygen = 1;
    core::SummerEventMgr::SetSummerOxygenNum(core::SummerEventMgr::SummerOxygenNum() + upgrade.oxygen);
  }
  upgrade.passExp = DataMgr::gameMode() == GameMode::Normal;
  if (upgrade.passExp) DataMgr::beanPass().AddPassExp();
}

void AnnounceUpgrade() {
  DataMgr::SetActiveOfflineEarning(true);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpgradeMachine);
}

}  // namespace

Long3 GetUpgradeCost(int groupId) {
  const int level = LevelOf(groupId);
  // With a coefficient of 2, a listed price of 15 becomes 30, but the very first purchase keeps
  // its listed price.
  const Long3 cost = DataMgr::dataFood().GetUpgradeCost(groupId, level);
  // The starting gold must buy the first machine, however dear the mode makes the rest.
  return groupId == 0 && level == 0 ? cost : cost * DataMgr::GetSceneCoefficient();
}

bool CanAffordMachine(int groupId) {
  // The test for the highest level comes first, so no price is asked for a level that does not
  // exist.
  return !DataMgr::beanChapter().IsMachineMaxLv(groupId) && DataMgr::PlayerGold() >= GetUpgradeCost(groupId);
}

bool IsMachineOnOffer(int groupId) {
  // A negative number means that no other machine has to be bought first.
  const int needed = DataMgr::dataMachine().GetUnlockNeed(groupId);
  return LevelOf(groupId) == 0 && (needed < 0 || LevelOf(needed) > 0);
}

float GetMakeTime(int groupId) {
  // The value from the chapter is a divisor, not seconds to take off: 6 seconds with a value of 2
  // become 3.
  return DataMgr::dataMachine().GetMakeTime(groupId) /
         static_cast<float>(DataMgr::beanChapter().GetMakeTimeSub(groupId));
}

bool UnlockMachine(int groupId) {
  if (!IsMachineOnOffer(groupId) || !CanAffordMachine(groupId)) return false;
  // Paid before the level rises, because GetUpgradeCost would afterwards return the price of the
  // following level.
  DataMgr::SetPlayerGold(DataMgr::PlayerGold() - GetUpgradeCost(groupId));
  DataMgr::beanChapter().SetMachineLvUp(groupId);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UnlockMachine);
  ReportMachineUnlock(groupId);
  DataMgr::SaveGame();
  return true;
}

std::optional<MachineUpgrade> UpgradeMachine(int groupId) {
  const int oldLevel = LevelOf(groupId);
  if (oldLevel == 0 || !CanAffordMachine(groupId)) return std::nullopt;

  // Kept in a variable because the level rises before the gold is taken.
  const Long3 cost = GetUpgradeCost(groupId);
  DataMgr::beanChapter().SetMachineLvUp(groupId);
  DataMgr::SetPlayerGold(DataMgr::PlayerGold() - cost);
  AnnounceUpgrade();

  const core::DataFood& levels = DataMgr::dataFood();
  const int level = LevelOf(groupId);
  // A star counts as gained when the star value differs between the old and the new level, which
  // is why the old level was read before the purchase.
  MachineUpgrade upgrade{.isMax = DataMgr::beanChapter().IsMachineMaxLv(groupId),
                         .isGetStar = levels.GetStar(groupId, level) != levels.GetStar(groupId, oldLevel),
                         .gems = levels.GetStarRewardGems(groupId, level)};
  ReportMachineUpgrade(groupId, level, upgrade);
  if (upgrade.gems > 0) GrantGems(upgrade.gems);
  // Has to follow the report and come before the return, since it completes the result that the
  // caller receives.
  if (upgrade.isGetStar) GrantStarRewards(upgrade);
  if (upgrade.gems > 0) DataMgr::SaveGame();

  if (upgrade.isMax) {
    DataMgr::UpdateTaskProgress(core::TaskType::MachineMax, 1);
    ChangeNotify::OnDataChangeHandle(ChangeNotifys::MachineMax);
  }
  // In the frame of the purchase, with the task progress that it has stored.
  DataMgr::beanChapter().Save();
  return upgrade;
}

void DebugUpgradeMachineToMax(int groupId) {
  // Goes past UpgradeMachine, so no gold is taken, no task progress is counted and nothing is
  // saved from here. Listeners still hear of both the upgrade and the highest level.
  DataMgr::beanChapter().SetMachineLvUpToMax(groupId);
  AnnounceUpgrade();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::MachineMax);
}

}  // namespace ladle::floor
