/*
 * Builds the four tables of a restaurant and swaps them in together.
 */
#include "core/tables/data_entity.h"

#include "core/tables/data_desk.h"
#include "core/tables/data_food.h"
#include "core/tables/data_machine.h"
#include "core/tables/data_upgrade_task.h"

namespace ladle::core {

void DataEntity::InitData(int cityId, int sceneId) {
  // Filled apart from the current tables: an exception from any constructor leaves those as they
  // were.
  DataEntity loaded;
  loaded.food = std::make_shared<DataFood>(cityId, sceneId);
  loaded.machine = std::make_shared<DataMachine>(cityId, sceneId);
  loaded.upgradeTask = std::make_shared<DataUpgradeTask>(cityId, sceneId);
  loaded.desk = std::make_shared<DataDesk>(cityId, sceneId);
  *this = std::move(loaded);
}

}  // namespace ladle::core
