// The seats and vehicle places of a restaurant.
#pragma once

#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/chapter_rows.h"

namespace ladle::core {

class DataDesk {
 public:
  DataDesk(int cityId, int sceneId);

  const std::vector<GameDatas::Desk>& desks() const { return desks_.All(); }
  const GameDatas::Desk* GetDesk(int groupId) const { return desks_.Find(groupId); }
  // 1 when the desk is open in a new restaurant.
  int GetInitUnlock(int groupId) const;

 private:
  KeyedRows<GameDatas::Desk> desks_;
};

}  // namespace ladle::core
