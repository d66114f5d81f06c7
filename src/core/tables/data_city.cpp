/*
 * Loads the cities by group and the pass levels by city and level, and lists the normal cities
 * once at construction. The pass lookups take their city from `DataMgr` at each call, so their
 * answers change with the current city.
 */
#include "core/tables/data_city.h"

#include "core/data/data_mgr.h"
#include "core/tables/localised.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::City;
using GameDatas::Pass;

DataCity::DataCity()
    : cities_(LoadDatas<City>(), &City::Group),
      passes_(LoadDatas<Pass>(), [](const Pass& row) { return PairKey(row.cityId, row.lv); }) {
  for (const City& row : city()) {
    if (row.Group >= 0 && row.Unlock == 1) normalCityIds_.push_back(row.Group);
  }
}

std::string DataCity::GetCityName(int cityId) const {
  const City& row = Required(GetCityData(cityId));
  // The columns are passed by position, so their order must stay the one that `Localised` expects.
  return Localised({row.CityName, row.CityNameCn, row.CityNameTw, row.CityNameFr, row.CityNameDe,
                    row.CityNameEs, row.CityNamePt, row.CityNameIt, row.CityNameRu, row.CityNameJa,
                    row.CityNameKo});
}

const std::string& DataCity::GetCityIconName(int cityId) const {
  return Required(GetCityData(cityId)).IconName;
}

std::vector<const Pass*> DataCity::GetCurrPasses() const {
  return passes_.Where([cityId = DataMgr::CurrCity()](const Pass& row) { return row.cityId == cityId; });
}

const Pass* DataCity::GetDataPass(int lv) const { return passes_.Find(PairKey(DataMgr::CurrCity(), lv)); }

int DataCity::GetCurrPassExpMax(int passLv) const {
  const Pass* row = GetDataPass(passLv);
  // The last row is that of the whole table, so it may belong to another city than the current
  // one.
  if (!row && !passes().empty()) row = &passes().back();
  return Required(row).needStar;
}

}  // namespace ladle::core
