// The new day that comes while the game runs.
#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/records/bean_shop.h"
#include "core/requests/requests.h"
#include "core/requests/screen_requests.h"
#include "core/tasks/task_mgr.h"

namespace ladle::core {

// In the order of a start.
void DataMgr::CheckNewDay() {
  BeanPlayer& player = beanPlayer();
  if (!player.CheckNewDay()) return;
  beanShop().ResetDailyPacks();
  player.InitDailyDealPackState(false);
  player.Save();
  if (!TaskMgr::CheckNewDay()) return;
  if (CanOpen<RebuildTaskRowsRequest>()) Open(RebuildTaskRowsRequest{});
  UpdateTaskProgress();
}

}  // namespace ladle::core
