// The levels of the box that ads pay for.
#pragma once

#include "core/tables/keyed_rows.h"
#include "core/tables/quality_odds.h"
#include "core/tables/rows/equip_rows.h"

namespace ladle::core {

class DataFreeBox {
 public:
  DataFreeBox();

  // The number of levels; they are counted from 0.
  int GetMaxLv() const { return freeBoxes_.Count(); }
  // The exp that completes the level; 0 for a level that does not exist.
  int GetUpgradeExp(int lv) const;
  // A level beyond the table reads the nearest row.
  QualityOdds GetLvOdds(int lv) const;

 private:
  KeyedRows<GameDatas::FreeBox> freeBoxes_;
};

}  // namespace ladle::core
