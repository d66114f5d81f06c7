/*
 * Loads one restaurant's upgrades, indexed by group, and parses their prices once into a list in
 * the same order. Prices are stored without discounts, which are applied when a price is asked
 * for; names and descriptions are picked by the game's language.
 */
#include "core/tables/data_upgrade_task.h"

#include "core/data/data_mgr.h"
#include "core/tables/localised.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::UpgradeTask;

DataUpgradeTask::DataUpgradeTask(int cityId, int sceneId)
    : upgrades_(LoadDatas<UpgradeTask>(cityId, sceneId), &UpgradeTask::Group) {
  for (const UpgradeTask& row : upgrades()) costs_.emplace_back(row.UpgradeCost);
}

const UpgradeTask& DataUpgradeTask::Row(int groupId) const { return Required(GetUpgradeData(groupId)); }

Long3 DataUpgradeTask::GetUpgradeCost(int groupId) const {
  const UpgradeTask* row = GetUpgradeData(groupId);
  // The subtraction below is defined only for a row of this table, so a missing one has to leave
  // first.
  if (!row) {
    ReportMissingRow(RowName<UpgradeTask>());
    return {};
  }
  // The helper's share comes from another skill than the player's; the balance counts on that.
  return costs_[row - upgrades().data()] *
         DataMgr::DiscountFactor(EquipSkill::UpgradeTaskDiscount, EquipSkill::PetCollectsTips);
}

std::string DataUpgradeTask::GetTaskName(int groupId) const {
  const UpgradeTask& row = Row(groupId);
  return Localised({row.DesName, row.DesNameCn, row.DesNameTw, row.DesNameFr, row.DesNameDe, row.DesNameEs,
                    row.DesNamePt, row.DesNameIt, row.DesNameRu, row.DesNameJa, row.DesNameKo});
}

std::string DataUpgradeTask::GetTaskInfo(int groupId) const {
  const UpgradeTask& row = Row(groupId);
  return Localised({row.DesInfo, row.DesInfoCn, row.DesInfoTw, row.DesInfoFr, row.DesInfoDe, row.DesInfoEs,
                    row.DesInfoPt, row.DesInfoIt, row.DesInfoRu, row.DesInfoJa, row.DesInfoKo});
}

}  // namespace ladle::core
