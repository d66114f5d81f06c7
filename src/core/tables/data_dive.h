// The milestones of the summer dive, from the shallowest to the sea bed.
#pragma once

#include <string>
#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/event_rows.h"

namespace ladle::core {

class DataDive {
 public:
  DataDive();

  const std::vector<GameDatas::DiveEvent>& DataDives() const { return dives_.All(); }
  const GameDatas::DiveEvent* GetDiveData(int groupId) const { return dives_.Find(groupId); }
  // Each reward as "code,amount".
  std::vector<std::string> GetRewards(int groupId) const;

 private:
  KeyedRows<GameDatas::DiveEvent> dives_;
};

}  // namespace ladle::core
