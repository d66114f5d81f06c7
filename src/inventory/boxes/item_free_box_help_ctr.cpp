/*
 * Draws one level's row from the table and the player's record, keeping only the level itself. It
 * redraws when the level is set, when the row is enabled, and when the help window asks.
 */
#include "inventory/boxes/item_free_box_help_ctr.h"

#include <fmt/format.h>

#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_player.h"
#include "core/tables/data_free_box.h"

namespace ladle::inventory {

void ItemFreeBoxHelpCtr::SetLv(int lv) {
  lv_ = lv;
  UpdateHud();
}

void ItemFreeBoxHelpCtr::UpdateHud() const {
  // Levels count from 0 in code and from 1 on screen: lv_ 0 reads Lv.1.
  SetText("tLv", fmt::format("Lv.{}", lv_ + 1));
  SetShown("goSelect", lv_ == core::DataMgr::beanPlayer().AdsFreeBoxLv());
  const core::QualityOdds odds = core::DataMgr::dataFreeBox().GetLvOdds(lv_);
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    const std::string item = fmt::format("goItem{}", quality);
    SetShown(item, odds[quality] > 0);
    SetText(item + "/tOdds", core::InDeviceFormat(fmt::format("{:g}%", odds[quality])));
  }
}

}  // namespace ladle::inventory
