/*
 * Loads rooms and furniture from two separate tables and keeps both in table order. A piece of
 * furniture is named by group, id and region together, so a lookup must match all three.
 */
#include "core/tables/data_home.h"

#include "core/tables/table_loader.h"
#include "core/utils/find_first.h"

namespace ladle::core {

using GameDatas::HomeAdorn;

DataHome::DataHome()
    : regions_(LoadDatas<GameDatas::HomeRegion>("Home/HomeRegion")),
      adorns_(LoadDatas<HomeAdorn>("Home/HomeAdorn")) {}

const HomeAdorn* DataHome::GetHomeAdorn(int group, int id, int region) const {
  return FindFirst(adorns_, [&](const HomeAdorn& row) {
    return row.group == group && row.id == id && row.region == region;
  });
}

const std::string& DataHome::GetAdornIconName(int group, int id, int region) const {
  return Required(GetHomeAdorn(group, id, region)).iconName;
}

}  // namespace ladle::core
