// The cities, and the level pass that each has.
#pragma once

#include <string>
#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/world_rows.h"

namespace ladle::core {

class DataCity {
 public:
  DataCity();

  const std::vector<GameDatas::City>& city() const { return cities_.All(); }
  const GameDatas::City* GetCityData(int cityId) const { return cities_.Find(cityId); }
  std::string GetCityName(int cityId) const;
  const std::string& GetCityIconName(int cityId) const;
  int GetCityCount() const { return cities_.Count(); }

  // The cities of normal play, in table order: neither an event's nor locked.
  const std::vector<int>& NormalCityIds() const { return normalCityIds_; }
  int GetNormalCityCount() const { return static_cast<int>(normalCityIds_.size()); }

  // "Curr" is the saved city of normal play, whatever the game mode.
  const std::vector<GameDatas::Pass>& passes() const { return passes_.All(); }
  std::vector<const GameDatas::Pass*> GetCurrPasses() const;
  int GetCurrPassLvMax() const { return static_cast<int>(GetCurrPasses().size()); }
  const GameDatas::Pass* GetDataPass(int lv) const;
  // The stars that reach `passLv`; for a level that the city lacks, those of the table's last row.
  int GetCurrPassExpMax(int passLv) const;

 private:
  KeyedRows<GameDatas::City> cities_;
  KeyedRows<GameDatas::Pass> passes_;
  std::vector<int> normalCityIds_;
};

}  // namespace ladle::core
