// The four tables of one restaurant. Copies share them, so whoever holds one may outlive the next chapter
// load.
#pragma once

#include <memory>

namespace ladle::core {

class DataDesk;
class DataFood;
class DataMachine;
class DataUpgradeTask;

struct DataEntity {
  std::shared_ptr<const DataFood> food;
  std::shared_ptr<const DataMachine> machine;
  std::shared_ptr<const DataUpgradeTask> upgradeTask;
  std::shared_ptr<const DataDesk> desk;

  // Loads all four; when one of them is missing, nothing changes.
  void InitData(int cityId, int sceneId);
};

}  // namespace ladle::core
