// The rooms of the player's home and the furniture for them.
#pragma once

#include <string>
#include <vector>

#include "core/tables/rows/progression_rows.h"

namespace ladle::core {

class DataHome {
 public:
  DataHome();

  const std::vector<GameDatas::HomeRegion>& HomeRegions() const { return regions_; }
  const std::vector<GameDatas::HomeAdorn>& HomeAdorns() const { return adorns_; }
  const GameDatas::HomeAdorn* GetHomeAdorn(int group, int id, int region) const;
  const std::string& GetAdornIconName(int group, int id, int region) const;

 private:
  std::vector<GameDatas::HomeRegion> regions_;
  std::vector<GameDatas::HomeAdorn> adorns_;
};

}  // namespace ladle::core
