/*
 * Loads the box levels once, keyed by level, and answers in two ways: the exp needs an exact
 * match, while the odds clamp the level.
 */
#include "core/tables/data_free_box.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

DataFreeBox::DataFreeBox() : freeBoxes_(LoadDatas<GameDatas::FreeBox>(), &GameDatas::FreeBox::Lv) {}

int DataFreeBox::GetUpgradeExp(int lv) const {
  const GameDatas::FreeBox* row = freeBoxes_.Find(lv);
  return row ? row->Exp : 0;
}

QualityOdds DataFreeBox::GetLvOdds(int lv) const {
  const GameDatas::FreeBox& row = Required(freeBoxes_.FindClamped(lv));
  return {row.CommonRate, row.RareRate, row.EpicRate, row.LegendaryRate, row.UltimateRate, row.MythicRate};
}

}  // namespace ladle::core
