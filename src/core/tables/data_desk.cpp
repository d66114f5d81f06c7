/*
 * Loads the desks of one restaurant, given by city and scene, and finds them by group.
 */
#include "core/tables/data_desk.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Desk;

DataDesk::DataDesk(int cityId, int sceneId) : desks_(LoadDatas<Desk>(cityId, sceneId), &Desk::Group) {}

int DataDesk::GetInitUnlock(int groupId) const { return Required(GetDesk(groupId)).InitUnlock; }

}  // namespace ladle::core
