/*
 * Loads the dive milestones by id and splits a milestone's reward text at the semicolons, leaving
 * each piece unparsed.
 */
#include "core/tables/data_dive.h"

#include "base/text.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

DataDive::DataDive()
    : dives_(LoadDatas<GameDatas::DiveEvent>("SummerEvent/DiveEvent"), &GameDatas::DiveEvent::id) {}

std::vector<std::string> DataDive::GetRewards(int groupId) const {
  return base::Split(Required(GetDiveData(groupId)).reward, ';');
}

}  // namespace ladle::core
