/*
 * Answers which tasks are for sale and carries out a purchase, working from the chapter's table
 * and record and the player's gold. It keeps no state of its own, so each answer is worked out
 * anew. The cards, the check and the charge all take the price from UpgradeTaskPrice.
 */
#include "progression/upgrades/upgrade_tasks.h"

#include "core/data/data_mgr.h"
#include "core/data/piggy_bank.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_upgrade_task.h"
#include "progression/upgrades/upgrade_effects.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

constexpr std::size_t kMostOffered = 30;

// Buying this task of the first city opens the daily deal.
constexpr int kDailyDealScene = 3;
constexpr int kDailyDealTask = 10;

bool IsInFirstCity(int scene) { return DataMgr::CurrCity() == 0 && DataMgr::CurrScene() == scene; }

void OpenDailyDeal() {
  DataMgr::beanPlayer().InitDailyDealPackState(true);
  core::Open(core::AutoShowPackRequest{});
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::CheckPackageButton);
}

}  // namespace

core::Long3 UpgradeTaskPrice(int group) {
  return DataMgr::dataUpgradeTask().GetUpgradeCost(group) * DataMgr::GetSceneCoefficient();
}

bool CanBuyUpgradeTask(int group) {
  // The row is checked first, so an unknown group is refused before its price is asked for.
  return DataMgr::dataUpgradeTask().GetUpgradeData(group) &&
         !DataMgr::beanChapter().IstUpgradeTaskUnlock(group) &&
         DataMgr::PlayerGold() >= UpgradeTaskPrice(group);
}

std::optional<int> FirstAffordableUpgradeTask() {
  // This goes by the table's order, not by the lowest price.
  for (const auto& task : DataMgr::dataUpgradeTask().upgrades()) {
    if (CanBuyUpgradeTask(task.Group)) return task.Group;
  }
  return std::nullopt;
}

std::vector<int> OfferedUpgradeTasks() {
  std::vector<int> groups;
  for (const auto& task : DataMgr::dataUpgradeTask().upgrades()) {
    if (!DataMgr::beanChapter().IstUpgradeTaskUnlock(task.Group)) groups.push_back(task.Group);
    // The limit counts offered tasks, not rows: with the first 5 of 40 bought, rows 6 to 35 are
    // offered.
    if (groups.size() == kMostOffered) break;
  }
  return groups;
}

bool BuyUpgradeTask(int group) {
  if (!CanBuyUpgradeTask(group)) return false;
  const core::Long3 price = UpgradeTaskPrice(group);

  // Set before UpgradeHandle notifies, so listeners already find the tutorial over.
  if (IsInFirstCity(0)) core::guide::GuideUpgradeTask.Set(1);
  if (IsInFirstCity(kDailyDealScene) && group == kDailyDealTask) OpenDailyDeal();

  // This has to precede UpgradeHandle: its notification makes the window list the tasks again, and
  // the chapter's speeds are added up from bought tasks.
  DataMgr::beanChapter().SetUpgradeTaskFinish(group);
  DataMgr::SetPlayerGold(DataMgr::PlayerGold() - price);
  UpgradeHandle(*DataMgr::dataUpgradeTask().GetUpgradeData(group));
  core::AddPiggyBankVal();
  // In the frame of the purchase, with the piggy bank's gems and the task progress that it has stored.
  DataMgr::beanChapter().Save();
  return true;
}

bool IsUpgradeTutorialDue() { return IsInFirstCity(0) && core::guide::GuideUpgradeTask.Get() == 0; }

}  // namespace ladle::progression
